#include "catalog/prizes.h"

namespace standin {

RewardKind Reward::Kind() const {
  if (id.starts_with("ab_")) return RewardKind::kMove;
  if (id.starts_with("ch_")) return RewardKind::kCharacter;
  if (id.starts_with("sk_")) return RewardKind::kSkin;
  if (id.starts_with("bl_")) return RewardKind::kBelt;
  if (id.starts_with("el_")) return RewardKind::kElixir;
  if (Contains(kParticles, id) || id == "diamond" || id == "key" || id == "medal") return RewardKind::kCurrency;
  return RewardKind::kChest;
}

Loot Loot::AtBelt(BeltIndex belt) const {
  if (kind == "elixir") return *this;
  // The game's chest descriptions end one belt early, so the last belt draws like the one before it.
  const int halves = 2 + std::min(belt, kLastBelt - 1);
  Loot scaled = *this;
  scaled.most = most * halves / 2;
  if (IsCurrency()) scaled.least = least * halves / 2;
  return scaled;
}

int Loot::MostCards(Rarity rarity) const {
  constexpr std::array kDivisors{1, 2, 5, 15};
  return std::max(least, most / kDivisors.at(rarity));
}

}  // namespace standin
