// Catalogues as plain named lists, without sets or counters.
#pragma once

#include <string_view>

#include "domain/model/item_collection.h"
#include "items/model/pools.h"

// Adds no members to the base; it is a type of its own for sections that need only an id and
// items.
template <class T>
class SimpleSection final : public ItemCollection<T> {
 public:
  using ItemCollection<T>::ItemCollection;
};

template <class T>
class SimpleSections final : public ItemCollection<SimpleSection<T>> {
 public:
  using ItemCollection<SimpleSection<T>>::ItemCollection;

  /// A section for each of some named lists.
  static Ref<SimpleSections> Of(const auto& namedLists) {
    // Takes any range whose elements offer `getId` and `getCollection`, which is how one function
    // serves moves, characters and skins.
    const auto sections = New<SimpleSections>();
    // The section keeps the list's id, so it can be found under the same id as its source.
    for (const auto& list : namedLists) sections->add(New<SimpleSection<T>>(list->getId(), list->getCollection()));
    return sections;
  }

  // Goes through the sections in order, so an item that is in two of them comes from the earlier
  // one.
  Ref<T> findItem(std::string_view itemId) const {
    for (const auto& section : *this) {
      if (const Ref<T> item = section->find(itemId)) return item;
    }
    return nullptr;
  }

  // Logs the items alone, without the ids of their sections.
  void DebugAll() const {
    for (const auto& section : *this) {
      for (const Ref<T>& item : *section) item->debug();
    }
  }
};

using ContentBoxSectionAbility = NamedList<Ability>;
using ContentBoxSectionCharacter = NamedList<Character>;
using ContentBoxSectionSkin = NamedList<Skin>;

class AbilitiesSections final : public ItemCollection<ContentBoxSectionAbility> {
 public:
  using ItemCollection::ItemCollection;

  Ref<SimpleSections<Ability>> getSimpleSections() const { return SimpleSections<Ability>::Of(*this); }
};

class CharactersSections final : public ItemCollection<ContentBoxSectionCharacter> {
 public:
  using ItemCollection::ItemCollection;

  /// Also locks every character.
  Ref<SimpleSections<Character>> getSimpleSections() const {
    // The lock is set on the characters of the source lists themselves, so it also shows wherever
    // else those same objects are held.
    for (const auto& section : *this) {
      for (const Ref<Character>& character : section->getCollection()) character->setLocked(true);
    }
    return SimpleSections<Character>::Of(*this);
  }
};

class SkinsSections final : public ItemCollection<ContentBoxSectionSkin> {
 public:
  using ItemCollection::ItemCollection;

  Ref<SimpleSections<Skin>> getSimpleSections() const { return SimpleSections<Skin>::Of(*this); }
};
