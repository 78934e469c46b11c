/*
 * Edits saved loadouts, either one preset at a time or across the list. Swaps store ids rather
 * than the items, so whoever applies a preset has to look them up again.
 */
#include "customization/model/presets.h"

#include <algorithm>

#include "items/model/ability.h"
#include "items/model/character.h"

Preset& Preset::swapCharacter(const Ref<Character>& character) {
  characterId = character->getId();
  return *this;
}

Preset& Preset::swapAbility(const Ref<Ability>& ability, int row) {
  // A row outside the list throws instead of growing it.
  abilities.at(row) = ability->getId();
  return *this;
}

void Preset::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("characterId", characterId);
  fields("abilities", abilities);
  fields("active", active);
  fields("locked", locked);
  fields("availableAtBelt", availableAtBelt);
  fields("price", price);
}

void Presets::setNewActive(std::string_view presetId) {
  // Clears the flag on the others in the same pass; an unknown id leaves none active.
  for (const Ref<Preset>& preset : *this) preset->setIsActive(preset->getId() == presetId);
}

bool Presets::hasOnlyOne() const {
  return std::ranges::count_if(*this, [](const Ref<Preset>& preset) { return !preset->isLocked(); }) == 1;
}

Presets& Presets::gotNewBelt(std::string_view belt) {
  for (const Ref<Preset>& preset : *this) {
    if (preset->isFree() && preset->isFromBelt(belt)) preset->unlock();
  }
  return *this;
}

void Presets::gotNewCharacter(const Ref<Character>& character, int ownedCharacters) {
  if (ownedCharacters != 2 && ownedCharacters != 3) return;
  // The count includes the new character: 2 fills the preset at index 1, 3 the one at index 2.
  if (const Ref<Preset> preset = getAt(ownedCharacters - 1)) preset->swapCharacter(character);
}
