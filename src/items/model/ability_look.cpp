// The stats, icons and colours that an ability card shows.
#include "domain/constants/constants.h"
#include "domain/constants/constants_valute.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/model/ability.h"
#include "items/model/enchantment.h"

namespace {

/// The three bonuses are in different units. These bring speed and reach to the scale of block break.
constexpr double kWindScale = 12;
constexpr double kWaterDivisor = 9.3;
/// The gain and the fill divide in single precision, the stat itself does not.
constexpr double kRoundedWaterDivisor = 9.3f;
// Applied after the unit conversion, to base and bonus alike.
constexpr double kStatScale = 10;

}  // namespace

// Adds the move's base to the bonus, which is zero unless the card has that very element. A wind
// base of 5 with a bonus of 0.25 shows (5 + 0.25 * 12) * 10 = 80. Earth is the player's block
// level, unscaled, or 0 without a player.
double Ability::getCurrentStat(std::string_view stat) const {
  if (stat == CONSTANTS::FIRE) return (fireBase + getFireEnchantmentAdd()) * kStatScale;
  if (stat == CONSTANTS::WIND) return (windBase + getWindEnchantmentAdd() * kWindScale) * kStatScale;
  if (stat == CONSTANTS::WATER) return (waterBase + getWaterEnchantmentAdd() / kWaterDivisor) * kStatScale;
  if (stat == CONSTANTS::EARTH) return MDomainCache::player ? MDomainCache::player->getBlockLvl() : 0;
  return kUnknownStat;
}

// Gives the gain of the next upgrade alone, not the new total. A card upgraded in another element
// gains 0, while a card at level 0 shows a gain for all three, as its element is still open. A
// wind gain of 0.05 shows as 6.
double Ability::getNextStat(std::string_view stat) const {
  const double gain = enchantmentValue->getBonusValue(stat, enchantmentLvl);
  if (stat == CONSTANTS::FIRE) return isWater() || isWind() ? 0 : gain * kStatScale;
  if (stat == CONSTANTS::WIND) return isFire() || isWater() ? 0 : gain * (kWindScale * kStatScale);
  if (stat == CONSTANTS::WATER) return isFire() || isWind() ? 0 : gain * (kStatScale / kRoundedWaterDivisor);
  return stat == CONSTANTS::EARTH ? 1 : kUnknownStat;
}

// Compares the present stat with what the move would reach if every upgrade went into this
// element. A stat of 80 against a best of 200 fills 0.4 of `kFullStatFill`.
float Ability::getStatFill(std::string_view stat) const {
  const Enchantment& table = *enchantmentValue;
  double allUpgrades = table.sumOfValues(stat, table.getStartingLvl(), table.getMaxLvl());
  if (stat == CONSTANTS::WIND) allUpgrades *= kWindScale;
  if (stat == CONSTANTS::WATER) allUpgrades /= kRoundedWaterDivisor;

  const double best = (allUpgrades + getBase(stat)) * kStatScale;
  // A stat with neither base nor upgrades would divide by zero, so it shows as empty.
  return best == 0 ? 0 : float(getCurrentStat(stat) / best) * kFullStatFill;
}

double Ability::getBase(std::string_view bonusName) const {
  if (bonusName == CONSTANTS::FIRE) return fireBase;
  if (bonusName == CONSTANTS::WIND) return windBase;
  if (bonusName == CONSTANTS::WATER) return waterBase;
  return 0;
}

// Counts levels, not the gathered bonus: a fire base of 4 at fire level 3 gives 7, and the other
// two elements keep their base.
int Ability::getFireFinal() const { return ClampedSum(fireBase, getFireEnchLvl()); }

int Ability::getWaterFinal() const { return ClampedSum(waterBase, getWaterEnchLvl()); }

int Ability::getWindFinal() const { return ClampedSum(windBase, getWindEnchLvl()); }

// Each step of rareness weighs as much as two levels, so level 3 at rareness 2 gives 7.
double Ability::levelWithRarity() const {
  constexpr double kLevelsPerRarity = 2;
  return enchantmentLvl + kLevelsPerRarity * int(rareness);
}

// The element comes from the caller, so a screen can ask for the icon of an element that the card
// does not have.
std::string Ability::getConvertedIcon(std::string_view element) const {
  return element == CONSTANTS_ABILITY::TYPE_DISENCHANT ? icon : icon + std::string(element);
}

std::string Ability::getEnchantmentIconText() const {
  if (enchantedFire()) return CONSTANTS_VALUTE::ICON_SPARK;
  if (enchantedWater()) return CONSTANTS_VALUTE::ICON_DROP;
  if (enchantedWind()) return CONSTANTS_VALUTE::ICON_LEAF;
  return enchantment == CONSTANTS::EARTH ? CONSTANTS_VALUTE::ICON_ROCK : "";
}

std::string Ability::GET_ENCHANTMENT_ICON(std::string_view element) {
  if (element == CONSTANTS::FIRE) return "Icon_Spark";
  if (element == CONSTANTS::WATER) return "Icon_Drop";
  if (element == CONSTANTS::WIND) return "Icon_Leaf";
  return element == CONSTANTS::EARTH ? "Icon_Rock" : "";
}

Color Ability::getMSBackgroundColor() const {
  if (enchantedFire()) return {173, 94, 34};
  if (enchantedWind()) return {42, 174, 43};
  if (enchantedWater()) return {86, 174, 178};
  return {105, 105, 105};
}

// Wind shares the last transform with cards that have no element.
Vec3 Ability::getGemTransform() const {
  if (enchantedFire()) return {-1, -283, 0.26f};
  if (enchantedWater()) return {-10, -269, 0.3f};
  return {1, -292, 0.3f};
}

// Green stands for an upgrade that keeps the element or gives a plain card its first one. Another
// element gets the level's colour.
Color Ability::getNExtLvlEnchColor(std::string_view enchToCompare) const {
  return isEnchanted(enchToCompare) ? getLvlColor() : Color{0, 255, 0};
}

// `isLegendary` goes by the move here, while the other tests go by rarity. The early return keeps
// a common card of a legendary move from matching at level 8.
bool Ability::skipFirstGemAnim() const {
  if (isCommon()) return false;
  return (isRare() && enchantmentLvl == 3) || (isEpic() && enchantmentLvl == 5) ||
         (isLegendary() && enchantmentLvl == 8);
}
