/*
 * Treats the player's slots, one for each move and each with its copies, as one long list of
 * copies. A copy is found through the move id at the front of its own id. Positions in the long
 * list come from counting the copies in the slots before, so they hold only until a copy is added
 * or the slots change order. Stepping to a neighbour leaves a slot at its end and goes round the
 * list past empty slots.
 */
#include "items/model/my_abilities.h"

#include <algorithm>
#include <numeric>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/core/string_utils.h"

namespace {

// Spark pays for fire, leaf for wind and drop for water. The three amounts are plain ints in that
// order, so a swapped pair would still compile.
bool CanPayUpgrade(const Ability& ability, std::string_view type, int spark, int leaf, int drop) {
  if (ability.isEnchanted(type)) return false;

  const int cost = ability.getCost();
  if (type == CONSTANTS_ABILITY::TYPE_FIRE) return cost <= spark;
  if (type == CONSTANTS_ABILITY::TYPE_WATER) return cost <= drop;
  if (type == CONSTANTS_ABILITY::TYPE_WIND) return cost <= leaf;
  // Here the largest of the three amounts has to exceed the cost: with a cost of 200, a largest
  // amount of 200 is not enough. An earth upgrade is never payable here.
  return type == CONSTANTS_ABILITY::TYPE_DISENCHANT && cost < std::max({spark, drop, leaf});
}

}  // namespace

Ref<Ability> MyAbilities::findAbility(std::string_view copyId) const {
  // The part before the first '-' names the slot: "ab_11-3" is looked up in slot "ab_11", and
  // there by its whole id.
  const Ref<AbilitySlot> slot = find(strings::Piece(copyId, '-', 0));
  return slot ? slot->find(copyId) : nullptr;
}

Ref<Ability> MyAbilities::findAbility(const std::string& idAbility, const std::string& abRow) const {
  return findAbility(idAbility + "-" + abRow);
}

std::vector<Ref<Ability>> MyAbilities::getAbilities(const std::vector<std::string>& copyIds) const {
  std::vector<Ref<Ability>> copies;
  // An id that is not found leaves an empty entry, so the result keeps the length and order of the
  // ids.
  for (const std::string& copyId : copyIds) copies.push_back(findAbility(copyId));
  return copies;
}

std::vector<Ref<Ability>> MyAbilities::getAllCopies() const {
  std::vector<Ref<Ability>> copies;
  for (const Ref<AbilitySlot>& slot : *this) copies.insert(copies.end(), slot->begin(), slot->end());
  return copies;
}

Ref<Ability> MyAbilities::addAbility(const Ref<Ability>& ability) {
  const Ref<AbilitySlot> slot = find(ability->getIdAbility());
  const auto copy = New<Ability>(ability, slot->getAbRow());
  slot->add(copy->calculateOther());
  // The caller gets the new copy that the slot now holds, not the ability that was passed in.
  return copy;
}

void MyAbilities::calculateOther() {
  for (const Ref<Ability>& copy : getAllCopies()) copy->calculateOther();
}

bool MyAbilities::hasCards(std::string_view idAbility, int costCards) const {
  const Ref<AbilitySlot> slot = find(idAbility);
  // A move without a slot fails even when the cost is 0.
  return slot && slot->hasCards(costCards);
}

int MyAbilities::findCards(const Ability& ability) const {
  const Ref<AbilitySlot> slot = find(ability.getIdAbility());
  return slot ? slot->getCards() : 0;
}

bool MyAbilities::hasForEnchant(std::string_view type, int spark, int leaf, int drop, int rock, int rockCost) const {
  // These are the abilities of the cached player, not the copies in this list, and an empty place
  // among them is skipped.
  for (const Ref<Ability>& ability : MDomainCache::player->getAbilities()) {
    if (ability && CanPayUpgrade(*ability, type, spark, leaf, drop)) return true;
  }
  return type == CONSTANTS_ABILITY::TYPE_EARTH && rock >= rockCost;
}

int MyAbilities::numberOfNew() const {
  int count = 0;
  for (const Ref<AbilitySlot>& slot : *this) count += slot->numberOfNew();
  return count;
}

int MyAbilities::numberOfNotSeen() const {
  int count = 0;
  for (const Ref<AbilitySlot>& slot : *this) count += slot->numberOfNotSeen();
  return count;
}

void MyAbilities::iSeeYou() {
  for (const Ref<AbilitySlot>& slot : *this) slot->isSeeYou();
}

Ref<Ability> MyAbilities::getNextAbility(const Ref<Ability>& ability) const {
  const Ref<AbilitySlot> slot = find(ability->getIdAbility());
  if (!slot) return nullptr;
  const Ref<Ability> next = slot->getNext(ability);
  // Past the last copy of a slot comes the first copy of the next filled one. Going backwards
  // mirrors this with the last copy of the slot before.
  return next ? next : nearestFilledSlot(slot->getId(), 1)->getFirst();
}

Ref<Ability> MyAbilities::getPreviousAbility(const Ref<Ability>& ability) const {
  const Ref<AbilitySlot> slot = find(ability->getIdAbility());
  if (!slot) return ability;
  const Ref<Ability> previous = slot->getPrevious(ability);
  return previous ? previous : nearestFilledSlot(slot->getId(), -1)->getLast();
}

std::vector<int> MyAbilities::getIndexAtSwapableAbilities(const Ref<AbilitySlot>& slot) const {
  std::vector<int> places(getAbilitiesAtSwapableAbilities(slot).size());
  // With slots of 2, 3 and 1 copies, the second slot gets the places 2, 3 and 4. An unknown slot
  // gets none.
  std::iota(places.begin(), places.end(), copiesBefore(slot->getId()));
  return places;
}

std::vector<Ref<Ability>> MyAbilities::getAbilitiesAtSwapableAbilities(const Ref<AbilitySlot>& slot) const {
  const Ref<AbilitySlot> own = find(slot->getId());
  return own ? own->getCollection() : AbilitySlot::List();
}

int MyAbilities::getIndexAtSwapableOfNewAbility(std::string_view slotId) const {
  const Ref<AbilitySlot> slot = find(slotId);
  // This is the place of the slot's last copy, so it has to be asked after the new copy was added:
  // 2 copies before and 3 in the slot give 4.
  return slot ? copiesBefore(slotId) + slot->size() - 1 : countOfAll();
}

void MyAbilities::debug() const {
  MDebug::Log(size());
  for (const Ref<AbilitySlot>& slot : *this) slot->debug();
}

// An id that matches no slot gives the count of all copies, because the loop then runs to the end.
int MyAbilities::copiesBefore(std::string_view slotId) const {
  int count = 0;
  for (const Ref<AbilitySlot>& slot : *this) {
    if (slot->getId() == slotId) break;
    count += slot->size();
  }
  return count;
}

Ref<AbilitySlot> MyAbilities::nearestFilledSlot(std::string_view idAbility, int step) const {
  const int start = getIndexOf(idAbility);
  for (int distance = 1; distance < size(); ++distance) {
    // Adding the size keeps the index from going negative: from slot 0 of 5, one step back is (0 -
    // 1 + 5) % 5 = 4.
    const Ref<AbilitySlot> slot = get((start + step * distance + size()) % size());
    if (!slot->isEmpty()) return slot;
  }
  // When the other slots are all empty, the search ends where it began, so the only filled slot
  // leads back to itself.
  return get(start);
}
