/*
 * Manages the stock of cards that a move's copies share: winning adds to it, upgrades take from
 * it, and a surplus calls for another copy. The slot's place in the catalogue follows the move's
 * card through `placeAt`.
 */
#include "items/model/ability_slot.h"

#include "host/core/math.h"
#include "items/model/enchantment.h"

Ref<Ability> AbilitySlot::getNext(const Ref<Ability>& ability) const {
  const int next = getIndexOf(ability) + 1;
  return next == kMaxCopies ? nullptr : getAt(next);
}

void AbilitySlot::takeCards(int costCards) { cards = ClampedDifference(cards, costCards); }

AbilitySlot& AbilitySlot::wonCards(int count) {
  cards = ClampedSum(cards, count);
  return *this;
}

// An empty slot gets no copy here, whatever the count. If two copies can use 50 cards each and the
// stock is 90, winning 10 is not enough but winning 11 is. The sums are 64-bit so that large
// counts cannot overflow.
bool AbilitySlot::shouldGiveNew(int count) const {
  if (isEmpty() || size() >= kMaxCopies) return false;

  std::int64_t usable = 0;
  for (const Ref<Ability>& copy : *this) usable += copy->getEnchantmentValue()->getMaxCards();
  return usable < std::int64_t(cards) + count;
}

void AbilitySlot::placeAt(const Ability& ability) {
  beltIndex = ability.getBeltIndex();
  modelBeltIndex = ability.getModelBeltIndex();
  poolIndex = ability.getPoolIndex();
}

Ref<SetBar<Ability>> AbilitySlot::getAsSet() const {
  return New<SetBar<Ability>>(cards, CountText(size(), kMaxCopies), getCollection(), setColor, name);
}

void AbilitySlot::Describe(Fields& fields) {
  BadgedCollection::Describe(fields);
  fields("name", name);
  fields("cards", cards);
  fields("beltIndex", beltIndex);
  fields("poolIndex", poolIndex);
  fields("setColor", setColor);
}

void AbilitySlot::AfterRead() {
  BadgedCollection::AfterRead();
  modelBeltIndex = beltIndex;
}
