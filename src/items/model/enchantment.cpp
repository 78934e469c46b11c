/*
 * Keeps a card's upgrade table as parallel columns, in which row 0 belongs to the starting level.
 * Both construction and reading end in a check that the columns are equally long. The totals first
 * narrow a range of levels to the rows that exist, then add up one column over them.
 */
#include "items/model/enchantment.h"

#include <algorithm>

#include "domain/constants/constants.h"
#include "domain/model/exceptions.h"
#include "host/core/math.h"

namespace {

std::vector<int> DefaultCosts() { return {200, 400, 600, 1200, 2400, 3600, 6800, 10000, 20000, 30000, 50000, 70000}; }

}  // namespace

Enchantment::Enchantment()
    : Enchantment(DefaultCosts(), DefaultCosts(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                  {17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204},
                  {0.028, 0.056, 0.083, 0.111, 0.139, 0.166, 0.194, 0.222, 0.25, 0.278, 0.305, 0.333}, 1) {}

Enchantment::Enchantment(std::vector<int> cardsLimit, std::vector<int> cost, std::vector<double> fire,
                         std::vector<double> water, std::vector<double> wind, int startingLvl)
    : BaseObject("enchantment"),
      cardsLimit(std::move(cardsLimit)),
      cost(std::move(cost)),
      fire(std::move(fire)),
      water(std::move(water)),
      wind(std::move(wind)),
      maxLvl(ClampedSum(int(this->cost.size()), startingLvl)),
      startingLvl(startingLvl) {
  // The columns are checked once they are members, because the parameters have been moved from by
  // now. For the same reason `maxLvl` is worked out from `this->cost`.
  checkColumns();
}

// The inner constructor call is spelled out because bare braces cannot be passed on through a
// function template.
Ref<Enchantment> Enchantment::Empty() { return New<Enchantment>(Enchantment({}, {}, {}, {}, {}, 0)); }

double Enchantment::getEnchantmentValue(int lvl, std::string_view type) const {
  if (type == CONSTANTS::FIRE) return getFireValue(lvl);
  if (type == CONSTANTS::WATER) return getWaterValue(lvl);
  if (type == CONSTANTS::WIND) return getWindValue(lvl);
  // An element word without a column adds nothing.
  return 0;
}

// The target level's own row is left out: from 1 to 4 the default table adds 200, 400 and 600,
// which makes 1200.
int Enchantment::sumOfCost(int fromLvl, int toLvl) const {
  int sum = 0;
  for (const int lvl : levelsBetween(fromLvl, toLvl)) sum = ClampedSum(sum, getCost(lvl));
  return sum;
}

int Enchantment::sumOfCards(int fromLvl, int toLvl) const {
  int sum = 0;
  for (const int lvl : levelsBetween(fromLvl, toLvl)) sum = ClampedSum(sum, getCostCards(lvl));
  return sum;
}

double Enchantment::sumOfValues(std::string_view type, int fromLvl, int toLvl) const {
  double sum = 0;
  for (const int lvl : levelsBetween(fromLvl, toLvl)) sum += getEnchantmentValue(lvl, type);
  return sum;
}

void Enchantment::Describe(Fields& fields) {
  // A record without this column is an empty table, whatever else it holds.
  std::optional<std::vector<int>> firstColumn;
  fields.ReadOnly("cardsLimit", firstColumn);
  const bool readsAsEmpty = fields.IsReading() && !firstColumn;
  // The reset has to come before the base class reads its fields, or it would wipe them out.
  if (readsAsEmpty) *this = *Empty();

  BaseObject::Describe(fields);
  if (readsAsEmpty) return;
  fields("cardsLimit", cardsLimit);
  fields("cost", cost);
  fields("fire", fire);
  fields("water", water);
  fields("wind", wind);
  fields("maxLvl", maxLvl);
  fields("startingLvl", startingLvl);
  fields("maxCards", maxCards);
}

void Enchantment::checkColumns() const {
  for (const std::size_t length : {fire.size(), water.size(), wind.size(), cardsLimit.size()}) {
    if (length != cost.size()) throw SizeNotValidException(std::to_string(cost.size()));
  }
}

std::vector<int> Enchantment::levelsBetween(int fromLvl, int toLvl) const {
  // The end is one past the last row at most: 13 for twelve rows that start at level 1. A range
  // that is reversed or lies outside the table gives no levels, and so a total of 0.
  const std::int64_t end = std::min<std::int64_t>(toLvl, startingLvl + std::ssize(cost));
  std::vector<int> levels;
  for (int lvl = std::max(fromLvl, startingLvl); lvl < end; ++lvl) levels.push_back(lvl);
  return levels;
}
