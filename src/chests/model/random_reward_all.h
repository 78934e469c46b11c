// The one form in which the server sends a possible prize of any kind.
#pragma once

#include <optional>

#include "chests/model/random_reward.h"
#include "domain/model/item_random_collection.h"
#include "host/core/math.h"

/// It carries the odds of every kind; its category and type say which of them count.
class RandomRewardAll final : public RandomReward {
 public:
  RandomRewardAll() = default;
  /// From an ability's or a character's.
  explicit RandomRewardAll(const RandomRewardCard& randomReward);
  explicit RandomRewardAll(const RandomRewardSkin& randomReward);
  explicit RandomRewardAll(const RandomRewardElixir& randomReward);
  explicit RandomRewardAll(const RandomRewardValute& randomReward);

  Ref<RandomRewardCard> getAsItemCard() const { return New<RandomRewardCard>(cards, getType(), belts); }
  Ref<RandomRewardAbility> getAsAbility() const { return New<RandomRewardAbility>(cards, belts); }
  Ref<RandomRewardCharacter> getAsCharacter() const { return New<RandomRewardCharacter>(cards, belts); }
  Ref<RandomRewardSkin> getAsSkin() const { return New<RandomRewardSkin>(skins, cards, belts); }
  Ref<RandomRewardElixir> getAsElixir() const { return New<RandomRewardElixir>(elixirs); }
  Ref<RandomRewardValute> getAsValute() const { return New<RandomRewardValute>(valutes); }

  int getCount() const;
  bool isOnlyRareness(Rareness rareness) const;

  /// A prize without a single rarity is shown as legendary by these three,
  Color GetColorByRarity() const;
  std::string getDisplayTitle() const;
  std::string getIcon() const;
  /// and as common by this one.
  Color getRarityColor() const;
  std::string getDisplaySubtitle() const { return isValute() ? "Valute" : "Item"; }

 private:
  void Describe(Fields& fields) override;
  bool isCard() const { return isAbility() || isSkin() || isCharacter(); }
  std::optional<Rareness> getOnlyRareness() const;

  CardOdds cards;
  BeltWindow belts;
  ElixirOdds elixirs;
  SkinOdds skins;
  ValuteOdds valutes;
};

/// Possible prizes with a weight for each.
class RandomRewardsAll final : public ItemRandomCollection<RandomRewardAll> {
 public:
  using ItemRandomCollection::ItemRandomCollection;
};
