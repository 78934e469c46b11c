// The values that the client derives from the player's record.
#include "domain/constants/constants.h"
#include "domain/constants/sprite_names.h"
#include "domain/player/player.h"
#include "host/core/string_utils.h"
#include "items/model/ability.h"
#include "items/model/character.h"

namespace {

/// The final value of an element that nothing strengthens.
constexpr double kBaseValue = 22;
/// What each point of an ability adds to it.
constexpr double kAbilityWeight = 1.375;

/// Each term is cut to a whole number on its own.
void AddWholePart(int& total, double term) { total = ClampedSum(total, TruncateToInt(term)); }

}  // namespace

// Recomputes without looking at the old values. The getters below compute just when their field is
// still 0 or empty, so after the record changes this call is what replaces outdated results.
// calculateFinalBonuses is not part of it and has to be called separately.
Player& Player::calculateOther() {
  calculateLvl();
  calculateFlag();
  calculateNumberOfProgression();
  calculatePerfectBlockDistanceBonus();
  calculatePerferctBlockSpeedBonus();
  calculatePreviewName();
  calculatePreviewCountryName();
  return calculateFinalValues();
}

Player& Player::calculateFlag() {
  if (flag != countryName) flag = sprite_names::FlagOf(countryName);
  return *this;
}

Player& Player::calculateMedalsCountForNextLvl() {
  medalsCountForNextLvl = ClampedDifference(beltTopBorder, beltBottomBorder);
  return *this;
}

// Refreshes both of its inputs first, so callers need no order of their own. With borders 100 and
// 200 and 150 medals the result is 50 / 100 = 0.5; the cast to double keeps that from being cut to
// 0.
Player& Player::calculateNumberOfProgression() {
  calculateMedalsInNewLvl();
  calculateMedalsCountForNextLvl();
  numberOfProgression = double(medalsInNewLvl) / medalsCountForNextLvl;
  return *this;
}

// Here and in the getters below, 0 or an empty text means not computed yet. A value that really is
// 0 is simply worked out again at each call.
int Player::getLvl() {
  if (lvl == 0) calculateLvl();
  return lvl;
}

const std::string& Player::getFlag() {
  if (flag.empty()) calculateFlag();
  return flag;
}

int Player::getMedalsInNewLvl() {
  if (medalsInNewLvl == 0) calculateMedalsInNewLvl();
  return medalsInNewLvl;
}

double Player::getNumberOfProgression() {
  if (numberOfProgression == 0) calculateNumberOfProgression();
  return numberOfProgression;
}

int Player::getPerfrectBlockDistanceBonus() {
  if (perfrectBlockDistanceBonus == 0) calculatePerfectBlockDistanceBonus();
  return perfrectBlockDistanceBonus;
}

int Player::getPerfrectBlockSpeedBonus() {
  if (perfrectBlockSpeedBonus == 0) calculatePerferctBlockSpeedBonus();
  return perfrectBlockSpeedBonus;
}

const std::string& Player::getPreviewName() {
  if (previewName.empty()) calculatePreviewName();
  return previewName;
}

const std::string& Player::getPreviewCountryName() {
  if (previewCountryName.empty()) calculatePreviewCountryName();
  return previewCountryName;
}

int Player::getFinalValue(std::string_view elementWord) {
  if (elementWord == CONSTANTS::FIRE) return getFireValue();
  if (elementWord == CONSTANTS::WATER) return getWaterValue();
  if (elementWord == CONSTANTS::WIND) return getWindValue();
  if (elementWord == CONSTANTS::EARTH) return getEarthValue();
  return 0;
}

// A bonus of 1 is neutral and gives 22 for fire, wind and water. Above 1 the excess is weighted by
// element: a bonus of 1.5 gives 33 for fire, 66 for wind and 242 for water. Earth depends on the
// block level alone, so level 3 gives 28.
Player& Player::calculateFinalValues() {
  calculateBonusStats();
  fireValue = TruncateToInt(getFireBonus() * kBaseValue);
  windValue = TruncateToInt(((getWindBonus() - 1) * 4 + 1) * kBaseValue);
  waterValue = TruncateToInt(((getWaterBonus() - 1) * 20 + 1) * kBaseValue);
  earthValue = TruncateToInt(getBlockLvl() * 8.0 + 4);

  for (const Ref<Ability>& ability : equippedAbilities()) {
    // Cutting each term separately matters: a base of 10 with 3 from enchantment gives 17.875,
    // which adds 17, and two such abilities add 34 rather than 35.
    AddWholePart(fireValue, (ability->getFireBase() + ability->getFireEnchantmentLvlRarity()) * kAbilityWeight);
    AddWholePart(windValue, (ability->getWindBase() + ability->getWindEnchantmentLvlRarity()) * kAbilityWeight);
    AddWholePart(waterValue, (ability->getWaterBase() + ability->getWaterEnchantmentLvlRarity()) * kAbilityWeight);
  }
  return *this;
}

int Player::getFinalBonus(std::string_view elementWord) {
  if (elementWord == CONSTANTS::FIRE) return getFireBonusUI();
  if (elementWord == CONSTANTS::WATER) return getWaterBonusUI();
  if (elementWord == CONSTANTS::WIND) return getWindBonusUI();
  if (elementWord == CONSTANTS::EARTH) return getEarthBonusUI();
  return 0;
}

// Sums the stats of the character and the equipped abilities. The character is dereferenced
// without a test, so the player must have one by the time this runs.
Player& Player::calculateFinalBonuses() {
  const auto addStats = [&](const Item& item) {
    AddWholePart(fireBonus, item.getCurrentStat(CONSTANTS::FIRE));
    AddWholePart(waterBonus, item.getCurrentStat(CONSTANTS::WATER));
    AddWholePart(windBonus, item.getCurrentStat(CONSTANTS::WIND));
  };

  // addStats accumulates into the fields, so without this reset a second call would count every
  // item twice.
  fireBonus = waterBonus = windBonus = 0;
  earthBonus = TruncateToInt(getBlockLvl() * 83.0 + 4);
  addStats(*getCharacter());
  for (const Ref<Ability>& ability : equippedAbilities()) addStats(*ability);
  return *this;
}

// The limit includes the dots: with a limit of 10, a text of 12 characters keeps its first 7 and
// gains three dots, while one of exactly 10 is returned unchanged. The limit must not be below 3.
std::string Player::Shortened(const std::string& text, int longest) {
  const std::string dots = "...";
  return strings::Length(text) <= longest ? text : strings::Left(text, longest - strings::Length(dots)) + dots;
}

void Player::calculateLvl() { lvl = CONSTANTS::getBeltLvl(belt); }

void Player::calculateMedalsInNewLvl() { medalsInNewLvl = ClampedDifference(medals, beltBottomBorder); }

// Block level 1 gives no bonus and each further level adds 10, so level 3 gives 20. The speed
// bonus below follows the same pattern in steps of 20.
void Player::calculatePerfectBlockDistanceBonus() {
  perfrectBlockDistanceBonus = TruncateToInt(getBlockLvl() * 10.0 - 10);
}

void Player::calculatePerferctBlockSpeedBonus() { perfrectBlockSpeedBonus = TruncateToInt(getBlockLvl() * 20.0 - 20); }

void Player::calculatePreviewName() { previewName = Shortened(name, kLongestName); }

void Player::calculatePreviewCountryName() { previewCountryName = Shortened(countryName, kLongestCountryName); }
