// An ability card's levels: what they cost, and what a change of element refunds.
#include <algorithm>

#include "chests/model/reward.h"
#include "domain/constants/constants_valute.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/model/ability.h"
#include "items/model/enchantment.h"
#include "items/model/my_abilities.h"

// At the maximum the next level is the present one, so screens have no level beyond the table to
// show.
int Ability::getNextLevel() const { return isMaximumLevel() ? enchantmentLvl : ClampedSum(enchantmentLvl, 1); }

bool Ability::isMaximumLevel() const { return enchantmentLvl == enchantmentValue->getMaxLvl(); }

// The table is indexed by the level that the upgrade starts from, so level 0 gives the price of
// reaching level 1.
int Ability::getCost() const { return enchantmentValue->getCost(enchantmentLvl); }

int Ability::getCostFirstLvl() const { return enchantmentValue->getCost(0); }

int Ability::getCostCards() const { return enchantmentValue->getCostCards(enchantmentLvl); }

int Ability::getCostCardsFirstLvl() const { return enchantmentValue->getCostCards(0); }

// The cards that the latest upgrade took: level 3 reads entry 2. Level 0 has no earlier upgrade
// and reads entry 0 instead of -1.
int Ability::getCostCardsPrevious() const { return enchantmentValue->getCostCards(std::max(enchantmentLvl, 1) - 1); }

// Starts at the card's own starting level, since the levels below it came with the card and were
// not paid for.
int Ability::getPreviousCostEchantment() const { return enchantmentValue->sumOfCost(startingLvl, enchantmentLvl); }

int Ability::getPreviousCostCards() const { return enchantmentValue->sumOfCards(startingLvl, enchantmentLvl); }

// The cards lie in the player's slot, not in this card. Until the collection is loaded, the answer
// is no.
bool Ability::hasCards() const {
  return MDomainCache::myAbilities && MDomainCache::myAbilities->hasCards(idAbility, getCostCards());
}

int Ability::getCurrentCards() const {
  return MDomainCache::myAbilities ? MDomainCache::myAbilities->findCards(*this) : 0;
}

// A card that already has another element is refused whatever the player holds. An amount equal to
// the cost is enough.
bool Ability::hasForThatEnchant(std::string_view element, int valute) const {
  return !isEnchanted(element) && valute >= getEnchantmentCost();
}

std::array<bool, 3> Ability::enchantSlots() const {
  const Player& player = *MDomainCache::player;
  return {hasForThatEnchant(CONSTANTS_ABILITY::TYPE_FIRE, player.getSpark()),
          hasForThatEnchant(CONSTANTS_ABILITY::TYPE_WIND, player.getLeaf()),
          hasForThatEnchant(CONSTANTS_ABILITY::TYPE_WATER, player.getDrop())};
}

// Bonus and cost are both read at the old level, so the level must rise last. Going from 3 to 4
// uses the entries for level 3; raising it first would use those for level 4.
std::string Ability::enchant(std::string_view gem) {
  enchantmentAdd += enchantmentValue->getEnchantmentValue(enchantmentLvl, gem);
  takeElement(gem, getCost());
  enchantmentLvl = ClampedSum(enchantmentLvl, 1);
  return "Successfull enchantment";
}

// The refund is built before the counters are cleared, or it would be empty. The icon, frame and
// particle name still show the old element until `calculateOther` runs.
Ref<Reward> Ability::disenchant() {
  if (!isEnchanted()) return nullptr;

  const Ref<Reward> refund = getDisenchantReward();
  enchantmentLvl = enchantmentValue->getStartingLvl();
  enchantmentAdd = 0;
  spark = leaf = drop = rock = 0;
  enchantment = CONSTANTS_ABILITY::TYPE_DISENCHANT;
  return refund;
}

Ref<Reward> Ability::getDisenchantReward() const {
  if (enchantedFire()) return New<Reward>(CONSTANTS_VALUTE::SPARK, spark);
  if (enchantedWater()) return New<Reward>(CONSTANTS_VALUTE::DROP, drop);
  if (enchantedWind()) return New<Reward>(CONSTANTS_VALUTE::LEAF, leaf);
  return nullptr;
}

std::vector<Ref<Reward>> Ability::getDisenchantRewards() const {
  constexpr bool kSimpleIcon = true;
  return {
      New<Reward>(CONSTANTS_VALUTE::SPARK, spark, kSimpleIcon), New<Reward>(CONSTANTS_VALUTE::LEAF, leaf, kSimpleIcon),
      New<Reward>(CONSTANTS_VALUTE::ROCK, rock, kSimpleIcon), New<Reward>(CONSTANTS_VALUTE::DROP, drop, kSimpleIcon)};
}

// Emptying the counter keeps the old refund from being paid out again later. Level and element
// stay as they are until `setEnchantment`.
Ref<Reward> Ability::prepareToConvert() {
  if (spark != 0) return New<Reward>(CONSTANTS_VALUTE::SPARK, std::exchange(spark, 0));
  if (drop != 0) return New<Reward>(CONSTANTS_VALUTE::DROP, std::exchange(drop, 0));
  if (leaf != 0) return New<Reward>(CONSTANTS_VALUTE::LEAF, std::exchange(leaf, 0));
  return nullptr;
}

// Bonuses differ by element, so the sum is taken anew over the levels gained instead of carried
// over. `takeElement` goes first because the sum reads the new `enchantment`.
void Ability::setEnchantment(std::string_view element, int cost) {
  takeElement(element, cost);
  enchantmentAdd = enchantmentValue->sumOfValues(enchantment, startingLvl, enchantmentLvl);
  calculateOther();
}

// The element is set first because the tests below read it, so the refund lands in the new
// element's counter. Halving drops the remainder: a cost of 75 puts 37 aside.
void Ability::takeElement(std::string_view element, int paidCost) {
  enchantment = element;
  const int refund = paidCost / 2;
  if (enchantedFire()) spark = ClampedSum(spark, refund);
  if (enchantedWater()) drop = ClampedSum(drop, refund);
  if (enchantedWind()) leaf = ClampedSum(leaf, refund);
}
