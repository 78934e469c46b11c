/*
 * Pairs a belt's catalogue moves with the copies the player owns and makes one row from each pair.
 * The move, its cards and its slot all take the same belt and pool position, and pushing the
 * finished row advances the pool index for the next move.
 */
#include "items/model/abilities.h"

#include <algorithm>

#include "items/model/my_abilities.h"

namespace {

Abilities::List RowOfCards(const Ref<Ability>& move, const AbilitySlot& slot) {
  Abilities::List cards;
  // Copies are found by id, so rows must run from 0 without gaps. A slot with one copy of ab_11
  // gives "ab_11-0" here and locked cards for rows 1 and 2 below.
  for (int row = 0; row < slot.size(); ++row) cards.push_back(slot.find(Ability::CopyId(move->getIdAbility(), row)));
  for (int row = slot.size(); row < AbilitySlot::kMaxCopies; ++row) {
    cards.emplace_back(New<Ability>(move, row))->setLocked(true);
  }
  return cards;
}

}  // namespace

std::vector<Ref<SetBar<Ability>>> Abilities::createCBSets(int modelBeltIndex, int beltIndex,
                                                          const Ref<MyAbilities>& ownedAbilities) {
  std::vector<Ref<SetBar<Ability>>> sets;
  const auto place = [&](const Ref<Ability>& card) {
    card->setBeltIndex(beltIndex);
    card->setModelBeltIndex(modelBeltIndex);
    card->setPoolIndex(int(sets.size()));
  };

  for (const Ref<Ability>& move : *this) {
    const Ref<AbilitySlot> slot = ownedAbilities->find(move->getIdAbility());
    const List cards = RowOfCards(move, *slot);
    place(move);
    std::ranges::for_each(cards, place);
    slot->placeAt(*move);

    const std::string countOf = CountText(slot->size(), AbilitySlot::kMaxCopies);
    sets.push_back(
        New<SetBar<Ability>>(slot->getCards(), countOf, cards, cards.front()->getSetColor(), move->getName()));
  }
  return sets;
}

int Abilities::getAbRow(std::string_view moveId) const {
  return int(std::ranges::count_if(*this, [&](const Ref<Ability>& card) { return card->getIdAbility() == moveId; }));
}
