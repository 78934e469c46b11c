// A card's table of upgrades.
#pragma once

#include <string_view>
#include <vector>

#include "domain/model/base_object.h"

/// For each level, what the next upgrade costs and what it adds. A level outside the table gives 0. Cards share their
/// table, and nothing changes it.
class Enchantment final : public BaseObject {
 public:
  /// The table of the placeholder cards: levels 1 to 13.
  Enchantment();
  /// Throws unless the five columns are of one length.
  Enchantment(std::vector<int> cardsLimit, std::vector<int> cost, std::vector<double> fire, std::vector<double> water,
              std::vector<double> wind, int startingLvl);
  /// The table of a card that cannot be upgraded.
  static Ref<Enchantment> Empty();

  int getMaxLvl() const { return maxLvl; }
  int getStartingLvl() const { return startingLvl; }
  /// The cards that one copy of a move can take in all.
  int getMaxCards() const { return maxCards; }
  bool isEnchantable() const { return !cost.empty(); }

  int getCost(int lvl) const { return entry(cost, lvl); }
  int getCardsLimit(int lvl) const { return entry(cardsLimit, lvl); }
  int getCostCards(int lvl) const { return getCardsLimit(lvl); }
  double getFireValue(int lvl) const { return entry(fire, lvl); }
  double getWaterValue(int lvl) const { return entry(water, lvl); }
  double getWindValue(int lvl) const { return entry(wind, lvl); }
  double getFireBonus(int lvl, bool isFire) const { return isFire ? getFireValue(lvl) : 0; }
  double getWaterBonus(int lvl, bool isWater) const { return isWater ? getWaterValue(lvl) : 0; }
  double getWindBonus(int lvl, bool isWind) const { return isWind ? getWindValue(lvl) : 0; }
  /// These two take an element word.
  double getEnchantmentValue(int lvl, std::string_view type) const;
  double getBonusValue(std::string_view bonusName, int lvl) const { return getEnchantmentValue(lvl, bonusName); }

  /// The totals of the upgrades that lead from one level to another.
  int sumOfCost(int fromLvl, int toLvl) const;
  int sumOfCards(int fromLvl, int toLvl) const;
  double sumOfValues(std::string_view type, int fromLvl, int toLvl) const;

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override { checkColumns(); }
  void checkColumns() const;

  template <class T>
  T entry(const std::vector<T>& column, int lvl) const {
    const std::int64_t row = std::int64_t(lvl) - startingLvl;
    return row >= 0 && row < std::ssize(column) ? column[row] : 0;
  }

  /// Those levels from `fromLvl` up to but not including `toLvl` that the table has a row for.
  std::vector<int> levelsBetween(int fromLvl, int toLvl) const;

  std::vector<int> cardsLimit;
  std::vector<int> cost;
  std::vector<double> fire;
  std::vector<double> water;
  std::vector<double> wind;
  int maxLvl = 0;
  int startingLvl = 0;
  int maxCards = 0;
  /// Not part of the server's record, and always empty.
  std::vector<int> stars;
};
