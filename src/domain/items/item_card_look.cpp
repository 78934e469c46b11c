// The icons, labels and bars that follow from a card's elements and counts.
#include "domain/constants/constants.h"
#include "domain/constants/sprite_names.h"
#include "domain/items/item_card.h"

namespace {

// Blue while cards are still being gathered, green once there are enough.
constexpr Color kCollectingBar{0, 118, 184};
constexpr Color kCompleteBar{101, 188, 1};

struct ElementLook {
  std::string border;
  std::string costGlyphs;
  std::string upgradeIcon;
  std::vector<std::string> bonusIcons;
  std::vector<std::string> bonusNames;
};

// Tests three elements first, then pairs, then single ones, since a card with three would also
// pass each test for a pair. The look is built anew on each call, so it follows the current
// coefficients.
ElementLook LookOf(const ItemCard& card) {
  const std::string spark = "Icon_Spark";
  const std::string leaf = "Icon_Leaf";
  const std::string drop = "Icon_Drop";
  const std::string strength = CONSTANTS::STRENGTH;
  const std::string speed = CONSTANTS::SPEED;
  const std::string range = CONSTANTS::RANGE;
  const bool fire = card.isFire();
  const bool wind = card.isWind();
  const bool water = card.isWater();

  if (fire && wind && water) {
    return {"Cyan", ">]<", "Icon_Drop_Spark_Leaf", {spark, leaf, drop}, {speed, range, strength}};
  }
  if (wind && water) return {"Cyan", "<]", "Icon_Drop_Leaf", {leaf, drop}, {speed, range}};
  if (fire && water) return {"Purple", "><", "Icon_Drop_Spark", {spark, drop}, {strength, range}};
  if (fire && wind) return {"Yellow", ">]", "Icon_Spark_Leaf", {spark, leaf}, {strength, speed}};

  // A card shows a single element only when the others are exactly 0.
  if (card.getFireCoef() >= 0 && card.getWindCoef() >= 0 && card.getWaterCoef() >= 0) {
    if (wind) return {"Green", "]", leaf, {leaf}, {speed}};
    if (water) return {"Blue", "<", drop, {drop}, {range}};
    if (fire) return {"Red", ">", spark, {spark}, {strength}};
  }
  // Reached when no element is above 0, or when one is but another is negative, such as wind 2
  // with fire -1. The empty name list makes getBonusValue and getBonusFill return empty lists too.
  return {"Gray", "n/a", sprite_names::DEFAULT_SPRITE, {}, {}};
}

// A value of 10 fills 0.7 of the bar.
float getBonusFillByInt(int value) { return float(value) * 0.07f; }

}  // namespace

// The spacing depends on the number of digits in the cost: 45 gives -20, 450 gives 0 and 4500
// gives 30. A default skin costs 0 and so gets 60.
float ItemCard::getCostSpacing() const {
  const int cost = getEnchantCost();
  if (cost < 1) return 60;
  if (cost < 100) return -20;
  if (cost < 1000) return 0;
  return cost < 10000 ? 30 : 60;
}

std::string ItemCard::getBorderIcon() const { return LookOf(*this).border; }

std::string ItemCard::getCostIcon() const { return LookOf(*this).costGlyphs; }

std::string ItemCard::getUpgradeIcon() const { return LookOf(*this).upgradeIcon; }

std::vector<std::string> ItemCard::getBonusesIcons() const { return LookOf(*this).bonusIcons; }

std::vector<std::string> ItemCard::getBonusesNames() const { return LookOf(*this).bonusNames; }

std::vector<int> ItemCard::getBonusValue() const {
  std::vector<int> values;
  // Shows tenths above a coefficient of 1: 1.5 gives 5, 1 gives 0, and 0.5 gives -5.
  for (const std::string& bonusName : getBonusesNames()) values.push_back(RoundToInt((getCoef(bonusName) - 1) * 10));
  return values;
}

std::vector<float> ItemCard::getBonusFill() const {
  std::vector<float> fills;
  for (const int value : getBonusValue()) fills.push_back(getBonusFillByInt(value));
  return fills;
}

// Compares the same counts as hasCards, so a count equal to the limit is already complete.
Color ItemCard::getBarColor() const { return getCurrentCards() < getNextLevelCards() ? kCollectingBar : kCompleteBar; }

// Looks only at the limit, as there are no cards to compare with it.
Color ItemCard::getBarColorZero() const { return getNextLevelCards() <= 0 ? kCompleteBar : kCollectingBar; }
