/*
 * Makes elixir offers from one table of ids, texts, bonuses and prices, and runs the rewarded
 * adverts. Each factory first decides whether an offer may be made, builds it with `MakeOffer` and
 * then sets its count: a fixed marker for an advert, the price for diamonds. An advert goes from
 * `playAdd` through the service to `HandleShowResult`, and the outcome can be polled with
 * `IsAdPlaying` and then `adShown`.
 */
#include "shop/model/elixir_factories.h"

#include "domain/config.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/services/services.h"

namespace {

constexpr const char* kPlacement = "rewardedVideo";

struct Offer {
  /// The ids of the offer for an advert and for diamonds. No advert upgrades a chest.
  const char* adId;
  const char* diamondId;
  const char* name;
  const char* description;
  const char* setColor;
  // Shared by the advert and the diamond offer. The 1200 of the time reduction is in seconds, so
  // 20 minutes.
  int bonus;
  int diamonds;
};

/// In the order of `ElixirType`.
constexpr std::array<Offer, 6> kOffers{{
    {"el_free_11", "el_diamond_11", "Bonus Elixir", "Multiplies all won particles", "green", 2, 2},
    {"el_free_21", "el_diamond_21", "Reroll Slot", "Reroll reward on one slot", "blue", 1, 2},
    {"el_free_31", "el_diamond_31", "Reduce chest Time", "Reduces time for any chest", "purple", 1200, 4},
    {"el_free_42", "el_diamond_42", "Lose Elixir", "Saves progress after loss", "orange", 1, 3},
    {"", "el_diamond_43", "Upgrade Chest", "Upgrade any won chest", "blue", 1, 400},
    {"el_free_41", "el_diamond_41", "Unlock Tournament", "Unlocks any locked tournament", "red", 1, 15},
}};

// Level 0 puts the offer in the "UNIQUE" group. The daily limit of 0 keeps `canUseElixir` false
// for it, whatever count is set later.
Ref<Elixir> MakeOffer(ElixirType type, bool forAdvert, std::string icon, Rareness rareness) {
  const Offer& offer = kOffers.at(int(type));
  ItemInfo info;
  info.id = forAdvert ? offer.adId : offer.diamondId;
  info.name = offer.name;
  info.description = offer.description;
  info.setColor = offer.setColor;
  info.rareness = rareness;
  return New<Elixir>(std::move(info), std::move(icon), /*lvl=*/0, offer.bonus, type, /*dailyLimit=*/0);
}

host::Adverts& Adverts() { return host::Services::Current().GetAdverts(); }

}  // namespace

// The advert id that the settings give (`AppSettings::GetAdsID`), read where they read it.
ElixirAdFactory::ElixirAdFactory() { Adverts().Initialize(Config::Current().gpsAdsId, /*testMode=*/false); }

// The first call builds the factory and with it initializes the advert service, so the host
// services and the configuration must be in place by then.
ElixirAdFactory& ElixirAdFactory::getInstance() {
  static ElixirAdFactory instance;
  return instance;
}

Ref<Elixir> ElixirAdFactory::makeElixirOffer(ElixirType elixirType) {
  // Cleared ahead of the checks, so that a refused offer does not leave an older advert's success
  // behind either.
  adResult = false;
  if (!IsAdAvailable() || MDomainCache::player->isWhiteBelt()) return nullptr;
  if (elixirType == ElixirType::UPGRADE_CHEST) return nullptr;

  const bool isUnlock = elixirType == ElixirType::UNLOCK_TOURNAMENT;
  if (isUnlock && CONSTANTS::isOverBelt(CONSTANTS::BELT_BLUE, MDomainCache::player->getBelt())) return nullptr;

  elixirChosen =
      MakeOffer(elixirType, /*forAdvert=*/true, "Elixir_Watch_Ad", isUnlock ? Rareness::EPIC : Rareness::COMMON);
  // Being negative, this count keeps `hasElixir` false, so the offer does not pass for stock.
  elixirChosen->setCount(kAdvertCount);
  return elixirChosen;
}

bool ElixirAdFactory::IsAdAvailable() const { return Adverts().IsReady(kPlacement); }

void ElixirAdFactory::playAdd() {
  ++adsShown;
  // The flags are set before the advert is requested. If the service answered during `Show`,
  // setting them afterwards would overwrite its result.
  adPlaying = true;
  adResult = false;
  ShowRewardedVideo();
}

void ElixirAdFactory::ShowRewardedVideo() {
  // The callback holds a bare `this`, which relies on the factory being a static instance that
  // outlives the advert.
  Adverts().Show(kPlacement, [this](host::AdvertResult result) { HandleShowResult(result); });
}

// Only a finished advert sets `adResult`. After a skip or a failure it stays false, as `playAdd`
// left it.
void ElixirAdFactory::HandleShowResult(host::AdvertResult result) {
  adPlaying = false;
  switch (result) {
    case host::AdvertResult::Finished:
      adResult = true;
      break;
    case host::AdvertResult::Skipped:
      MDebug::LogWarning("Video was skipped - Do NOT reward the player");
      break;
    case host::AdvertResult::Failed:
      MDebug::LogError("Video failed to show");
      break;
  }
}

ElixirDiamondFactory& ElixirDiamondFactory::getInstance() {
  static ElixirDiamondFactory instance;
  return instance;
}

Ref<Elixir> ElixirDiamondFactory::makeElixirOffer(int diamond, ElixirType elixirType) {
  const int price = kOffers.at(int(elixirType)).diamonds;
  if (MDomainCache::player->isWhiteBelt()) return nullptr;
  // With 3 diamonds, a reroll at 2 is offered and a time reduction at 4 is not, yet a tournament's
  // unlocking at 15 still is. Whoever takes the payment must therefore expect a shortfall there.
  if (diamond < price && elixirType != ElixirType::UNLOCK_TOURNAMENT) return nullptr;

  elixirChosen = MakeOffer(elixirType, /*forAdvert=*/false, "Icon_Diamond", Rareness::COMMON);
  // The count carries the price, so `hasElixir` is true here although nothing is owned.
  elixirChosen->setCount(price);
  return elixirChosen;
}
