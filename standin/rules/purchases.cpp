/*
 * Sells particles in two ways, by a number of diamonds or by an exact shortfall. Both go through
 * Pay before anything is granted, and an advert replaces the diamonds up to a limit.
 */
#include "rules/purchases.h"

#include <fmt/format.h>

#include "catalog/refusal.h"
#include "rules/rewards.h"
#include "rules/upgrades.h"

namespace standin {
namespace {

void Pay(const World& world, Account& account, std::int64_t diamonds, bool byAdvert) {
  Require(diamonds > 0, "There is nothing to buy");
  if (byAdvert) {
    Require(diamonds <= kMostDiamondsForAnAdvert,
            fmt::format("An advert pays for no more than {} diamonds", kMostDiamondsForAnAdvert));
  } else {
    // Compared in 64 bits first, so the amount is known to fit the int that Spend takes.
    Require(diamonds <= account.balances.at("diamond"), "Not enough diamonds");
    Spend(world, account, "diamond", diamonds);
  }
}

}  // namespace

void BuyParticles(const World& world, Account& account, const std::string& particle, int diamonds, bool byAdvert) {
  const char* bought = ParticleFor(particle);
  Pay(world, account, diamonds, byAdvert);
  Grant(world, account, Reward{bought, diamonds * kParticlesPerDiamond});
}

void BuyMissingParticles(const World& world, Account& account, const std::array<int, 3>& amounts, bool byAdvert) {
  std::int64_t particles = 0;
  for (const int amount : amounts) particles += amount;
  // Rounds up over the sum, not per particle: lacks of 3, 4 and 10 make 17, which costs 3
  // diamonds.
  Pay(world, account, (particles + kParticlesPerDiamond - 1) / kParticlesPerDiamond, byAdvert);
  for (size_t index = 0; index < amounts.size(); ++index)
    Grant(world, account, Reward{kParticles.at(index), amounts.at(index)});
}

}  // namespace standin
