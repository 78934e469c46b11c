// What can be collected on one belt.
#pragma once

#include <vector>

#include "host/core/ref.h"

class Ability;
class Character;
class Item;
class Skin;
enum class Rareness;
template <class T>
class SetSection;
template <class T>
class SetSectionBar;

/// The belt's sections of the three catalogues. A section that is missing counts as empty.
struct BeltItems {
  struct Tally {
    int unlocked = 0;
    int size = 0;
  };

  Tally Count() const;
  Tally Count(Rareness rareness) const;
  /// The characters, then the skins, then the moves.
  std::vector<Ref<Item>> List() const;

  Ref<SetSection<Character>> characters;
  Ref<SetSection<Skin>> skins;
  Ref<SetSectionBar<Ability>> abilities;
};
