/*
 * Tracks a card's level, its count of cards and its elemental bonuses. The constructor takes the
 * starting level and card limit from the enchantment table, and enchant() moves the card up one
 * level, spending cards and adding bonuses. Current stats pass the gathered bonuses through
 * shareOf, which splits them between the card's elements, and then weight them by the kind of
 * card. Both the constructor and AfterRead replace a missing table with the empty one, because the
 * other methods call it without a test.
 */
#include "domain/items/item_card.h"

#include <algorithm>

#include "domain/constants/constants.h"
#include "host/core/math.h"
#include "items/model/constants_skins.h"
#include "items/model/enchantment.h"

namespace {

/// An element with this coefficient shares its bonus with no other.
constexpr double kDominantCoef = 4;
constexpr double kUnknownBonus = 100;

}  // namespace

ItemCard::ItemCard(ItemInfo info, std::string belt, int poolIndex, ElementCoefs coefs, Ref<Enchantment> table)
    : ItemPool(std::move(info), std::move(belt), poolIndex),
      currentCards(1),
      enchantment(table ? table : Enchantment::Empty()),
      fireCoef(coefs.fire),
      windCoef(coefs.wind),
      waterCoef(coefs.water),
      earthCoef(coefs.earth) {
  lvl = enchantment->getStartingLvl();
  nextLevelCards = enchantment->getCardsLimit(lvl);
}

void ItemCard::increaseCount(int count) { currentCards = ClampedSum(currentCards, count); }

bool ItemCard::isMaximumLevel() const { return lvl >= enchantment->getMaxLvl(); }

bool ItemCard::isDefaultSkin() const { return CONSTANTS_SKINS::isStarter(getId()); }

bool ItemCard::cantUpgradeFurther() const { return isMaximumLevel() || isDefaultSkin() || getNextLevelCards() == -1; }

ItemCard& ItemCard::enchant() {
  if (lvl == enchantment->getMaxLvl()) return *this;

  const int nextLvl = ClampedSum(lvl, 1);
  // Pays with the old limit, so this must come before nextLevelCards is replaced: 12 cards against
  // a limit of 10 leave 2.
  currentCards = ClampedDifference(currentCards, nextLevelCards);
  // The table is not asked for a limit at the top level, so the last limit stays in place there.
  if (nextLvl != enchantment->getMaxLvl()) nextLevelCards = enchantment->getCardsLimit(nextLvl);
  fireAdd += enchantment->getFireBonus(lvl, isFire());
  waterAdd += enchantment->getWaterBonus(lvl, isWater());
  windAdd += enchantment->getWindBonus(lvl, isWind());
  // Moves last, because the bonuses above are looked up by the level that the card is leaving.
  lvl = nextLvl;
  return *this;
}

int ItemCard::getEnchantCost() const { return isDefaultSkin() ? 0 : enchantment->getCost(lvl); }

std::string ItemCard::getEnchantCostString() const { return std::to_string(enchantment->getCost(lvl)); }

double ItemCard::getCoef(std::string_view bonusName) const {
  if (bonusName == CONSTANTS::STRENGTH) return fireCoef;
  if (bonusName == CONSTANTS::RANGE) return waterCoef;
  if (bonusName == CONSTANTS::SPEED) return windCoef;
  return 0;
}

// An element counts here from 1 upwards, while isFire and its siblings need only more than 0. Fire
// is also the answer when all three count or none does.
std::string ItemCard::getElement() const {
  const bool fire = fireCoef >= 1;
  const bool wind = windCoef >= 1;
  const bool water = waterCoef >= 1;
  if (wind && !water) return fire ? "yellow" : CONSTANTS::WIND;
  if (water && !wind) return fire ? "purple" : CONSTANTS::WATER;
  if (wind && water && !fire) return "cyan";
  return CONSTANTS::FIRE;
}

double ItemCard::getFinalAdd(std::string_view bonusName) const {
  if (bonusName == CONSTANTS::STRENGTH) return getFireAddFinal();
  if (bonusName == CONSTANTS::RANGE) return getWaterAddFinal();
  if (bonusName == CONSTANTS::SPEED) return getWindAddFinal();
  return kUnknownBonus;
}

double ItemCard::getFinalAddCustom(double add, std::string_view bonusName) const {
  if (bonusName == CONSTANTS::STRENGTH) return getFireAddFinalCustom(add);
  if (bonusName == CONSTANTS::RANGE) return getWaterAddFinalCustom(add);
  if (bonusName == CONSTANTS::SPEED) return getWindAddFinalCustom(add);
  return kUnknownBonus;
}

double ItemCard::getCurrentStatRaw(std::string_view type) const {
  // Each point of coefficient is worth 0.5 before any upgrade: a fire-only card with coefficient 2
  // and a gathered 3 has 1 + 3 = 4.
  if (type == CONSTANTS::FIRE) return fireCoef * 0.5 + getFireAddFinal();
  if (type == CONSTANTS::WIND) return windCoef * 0.5 + getWindAddFinal();
  if (type == CONSTANTS::WATER) return waterCoef * 0.5 + getWaterAddFinal();
  return kUnknownStat;
}

double ItemCard::getCurrentStat(std::string_view type) const { return getCurrentStatRaw(type) * statMultiplier(); }

double ItemCard::getNextStat(std::string_view type) const {
  return enchantment->getBonusValue(type, getLevel()) * statMultiplier();
}

// The fill follows the level alone, so it is the same for each element: level 5 of 10 gives 0.5 *
// 0.712 = 0.356. The test for 0 avoids a division by zero.
float ItemCard::getStatFill(std::string_view /*type*/) const {
  const int maxLvl = enchantment->getMaxLvl();
  return maxLvl == 0 ? 0 : float(getLevel()) / float(maxLvl) * kFullStatFill;
}

void ItemCard::Describe(Fields& fields) {
  ItemPool::Describe(fields);
  fields("lvl", lvl);
  fields("fireAdd", fireAdd);
  fields("windAdd", windAdd);
  fields("waterAdd", waterAdd);
  fields("currentCards", currentCards);
  fields("nextLevelCards", nextLevelCards);
  fields("enchantment", enchantment);
  fields("fireCoef", fireCoef);
  fields("windCoef", windCoef);
  fields("waterCoef", waterCoef);
  fields("earthCoef", earthCoef);
}

void ItemCard::AfterRead() {
  ItemPool::AfterRead();
  if (!enchantment) enchantment = Enchantment::Empty();
}

double ItemCard::shareOf(double add, double coef) const {
  if (coef <= 0) return 0;
  // A dominant element keeps its whole bonus but still weighs in the others' sum: with fire 4 and
  // water 1, water keeps a fifth of its own.
  if (getBonusCount() == 1 || coef >= kDominantCoef) return add;
  // With fire 2 and water 1, a fire bonus of 9 becomes 6. Negative coefficients count as 0, and
  // the sum is above 0 because coef is one of its parts.
  return add * coef / (std::max(fireCoef, 0.0) + std::max(windCoef, 0.0) + std::max(waterCoef, 0.0));
}

int ItemCard::statMultiplier() const {
  if (isCharacter()) return 100;
  return isItemKimono() ? 50 : 25;
}
