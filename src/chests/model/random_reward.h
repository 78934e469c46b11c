// The rules by which the server draws a prize. The client only uses them to describe what a chest may hold.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "domain/model/base_object.h"
#include "domain/model/rareness.h"

/// How many cards of one rarity a prize gives.
class CardReward final : public Record {
 public:
  CardReward() = default;
  CardReward(Rareness rareness, int min, int max) : rareness(rareness), min(min), max(max) {}
  CardReward(std::string_view rareness, int min, int max) : CardReward(RarenessFromWord(rareness), min, max) {}

  Rareness getRareness() const { return rareness; }
  int getMin() const { return min; }
  int getMax() const { return max; }

 private:
  void Describe(Fields& fields) override;

  Rareness rareness = Rareness::COMMON;
  int min = 0;
  int max = 0;
};

/// The belts whose pools a prize comes from.
struct BeltWindow {
  int previousBelt = 0;
  int thisBelt = 0;
  int nextBelt = 0;
};

/// The chance in percent and the count of each rarity, from common to legendary. A range may be missing.
struct CardOdds {
  std::array<int, kRarenessCount> chances{};
  std::array<Ref<CardReward>, kRarenessCount> ranges;
};

/// The share in percent of each kind of equipment.
struct SkinOdds {
  int feet = 0;
  int gloves = 0;
  int kimono = 0;
};

struct ElixirOdds {
  struct Kind {
    /// The chance in percent.
    int border = 0;
    int count = 0;
  };

  Kind win;
  Kind unlockTournament;
  Kind rerollItem;
  Kind upgradeChest;
  Kind lose;

  void Describe(Fields& fields);
};

/// The currencies with their percents, and the bounds of the amount.
struct ValuteOdds {
  std::vector<int> percents;
  std::vector<std::string> types;
  int bottomBorder = 0;
  int topBorder = 0;
};

/// Its id joins its category, "item" or "valute", and its type.
class RandomReward : public BaseObject {
 public:
  RandomReward() = default;
  RandomReward(std::string name, std::string type);

  const std::string& getName() const { return name; }
  const std::string& getType() const { return type; }

  bool isItem() const { return name == "item"; }
  bool isAbilityCard() const { return isItem() && hasAbilityCardType(); }
  bool isAbilityBase() const { return isItem() && type == "abilitybase"; }
  bool isAbility() const { return hasAbilityCardType() || isAbilityBase(); }
  bool isCharacter() const { return isItem() && type == "character"; }
  bool isElixir() const { return isItem() && type == "elixir"; }
  bool isSkin() const { return isItem() && type == "skin"; }

  bool isValute() const { return name == "valute"; }
  bool isFire() const { return isValute() && (type == "spark" || type == "fire"); }
  bool isWater() const { return isValute() && (type == "drop" || type == "water"); }
  bool isWind() const { return isValute() && (type == "leaf" || type == "wind"); }
  bool isEarth() const { return isValute() && (type == "rock" || type == "earth"); }
  bool isKey() const { return isValute() && type == "key"; }
  bool isDiamond() const { return isValute() && type == "diamond"; }

  /// From `min` up to but not including `max`.
  static int generateNumber(int min, int max, bool isArray);
  /// Draws a position by its share of `sum`. What the shares do not cover goes to the last.
  static int generateRewardIndex(std::span<const int> percents, int sum = 100);
  /// Joins the bounds of a count text again, shortening thousands: "500 - 1.5k".
  static std::string ConvertThousands(const std::vector<std::string>& bounds);

 protected:
  void Describe(Fields& fields) override;
  void AfterRead() override;

 private:
  bool hasAbilityCardType() const { return type == "ability" || type == "abilitycard"; }

  std::string name;
  std::string type;
};

/// An item out of the pools of some belts.
class RandomRewardPool : public RandomReward {
 public:
  RandomRewardPool(std::string type, BeltWindow belts) : RandomReward("item", std::move(type)), belts(belts) {}

  const BeltWindow& getBeltWindow() const { return belts; }
  int getPreviousBelt() const { return belts.previousBelt; }
  int getThisBelt() const { return belts.thisBelt; }
  int getNextBelt() const { return belts.nextBelt; }
  void setPreviousBelt(int value) { belts.previousBelt = value; }
  void setThisBelt(int value) { belts.thisBelt = value; }
  void setNextBelt(int value) { belts.nextBelt = value; }

 private:
  BeltWindow belts;
};

/// Cards of an ability, a character or a skin. An `int` rarity counts from 0 for common.
class RandomRewardCard : public RandomRewardPool {
 public:
  RandomRewardCard(CardOdds cards, std::string type, BeltWindow belts);

  const CardOdds& getCardOdds() const { return cards; }
  int getChanse(Rareness rareness) const;
  int getCommonChanse() const { return getChanse(Rareness::COMMON); }
  int getRareChanse() const { return getChanse(Rareness::RARE); }
  int getEpicChanse() const { return getChanse(Rareness::EPIC); }
  int getLegendaryChanse() const { return getChanse(Rareness::LEGENDARY); }
  Ref<CardReward> getCommon() const { return getRange(int(Rareness::COMMON)); }
  Ref<CardReward> getRare() const { return getRange(int(Rareness::RARE)); }
  Ref<CardReward> getEpic() const { return getRange(int(Rareness::EPIC)); }
  Ref<CardReward> getLegendary() const { return getRange(int(Rareness::LEGENDARY)); }

  /// Whether the prize is sure to be of that rarity.
  bool isRareness(Rareness rareness) const;
  /// Whether it can be.
  bool isOfRareness(int rarity) const { return getChanse(Rareness(rarity)) > 0; }
  int numberOfRareness() const;
  std::string getRareness(int rarity) const;
  Ref<CardReward> pickRareness() const;

  int getSingleCount(int rarity) const;
  /// The bounds over all possible rarities.
  int getRealMin() const;
  int getRealMax() const;
  /// The mean count of a rarity that is sure; so 0 for a prize of several rarities.
  int getCount() const;
  /// "2 - 5", or one number; empty when there is no range to show.
  std::string getCountText() const;
  std::string getCountText(Rareness rareness) const;
  /// Whether both bounds read the same once thousands are shortened.
  static bool isEqualConverted(double bottomBorder, double topBorder);

 private:
  Ref<CardReward> getRange(int rarity) const;
  std::vector<Ref<CardReward>> getPossibleRanges() const;

  CardOdds cards;
};

class RandomRewardAbility final : public RandomRewardCard {
 public:
  RandomRewardAbility(CardOdds cards, BeltWindow belts) : RandomRewardCard(std::move(cards), "ability", belts) {}
};

class RandomRewardCharacter final : public RandomRewardCard {
 public:
  RandomRewardCharacter(CardOdds cards, BeltWindow belts) : RandomRewardCard(std::move(cards), "character", belts) {}
};

class RandomRewardSkin final : public RandomRewardCard {
 public:
  RandomRewardSkin(SkinOdds skins, CardOdds cards, BeltWindow belts)
      : RandomRewardCard(std::move(cards), "skin", belts), skins(skins) {}

  const SkinOdds& getSkinOdds() const { return skins; }
  int getFeet() const { return skins.feet; }
  int getGloves() const { return skins.gloves; }
  int getKimono() const { return skins.kimono; }

 private:
  SkinOdds skins;
};

class RandomRewardElixir final : public RandomReward {
 public:
  explicit RandomRewardElixir(const ElixirOdds& elixirs = {}) : RandomReward("item", "elixir"), elixirs(elixirs) {}

  const ElixirOdds& getElixirOdds() const { return elixirs; }
  int getWinBorder() const { return elixirs.win.border; }
  int getUnlockTournamentBorder() const { return elixirs.unlockTournament.border; }
  int getRerollItemBorder() const { return elixirs.rerollItem.border; }
  int getUpgradeChestBorder() const { return elixirs.upgradeChest.border; }
  int getLoseBorder() const { return elixirs.lose.border; }
  int getWinCount() const { return elixirs.win.count; }
  int getUnlockTournamentCount() const { return elixirs.unlockTournament.count; }
  int getRerollItemCount() const { return elixirs.rerollItem.count; }
  int getUpgradeChestCount() const { return elixirs.upgradeChest.count; }
  int getLoseCount() const { return elixirs.lose.count; }
  /// Only a kind that is sure counts.
  int getCount() const;
  bool isRareness(Rareness rareness) const;

 private:
  void Describe(Fields& fields) override { elixirs.Describe(fields); }

  ElixirOdds elixirs;
};

class RandomRewardValute final : public RandomReward {
 public:
  explicit RandomRewardValute(ValuteOdds valutes) : RandomReward("valute", "particles"), valutes(std::move(valutes)) {}

  const ValuteOdds& getValuteOdds() const { return valutes; }
  const std::vector<int>& getPercents() const { return valutes.percents; }
  const std::vector<std::string>& getTypes() const { return valutes.types; }
  using RandomReward::getType;
  /// The currency at that position; empty when there is none.
  std::string getType(int position) const;
  int getBottomBorder() const { return valutes.bottomBorder; }
  int getTopBorder() const { return valutes.topBorder; }
  void setBottomBorder(int value) { valutes.bottomBorder = value; }
  void setTopBorder(int value) { valutes.topBorder = value; }

  bool isEqualConverted() const;
  std::string getCountText() const;
  bool isRareness(Rareness rareness) const;

 private:
  ValuteOdds valutes;
};
