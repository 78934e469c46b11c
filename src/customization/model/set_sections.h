// The whole model of a content box: a catalogue with a section for each belt, or a swap box with one for each card.
#pragma once

#include <algorithm>
#include <string_view>

#include "customization/model/set_section.h"
#include "domain/constants/constants.h"

/// The searches that both kinds of catalogue offer. Each gives the first match, or nothing.
template <class T, class SetType, class Section>
class SectionList : public ItemCollection<Section> {
 public:
  /// The section that holds an item. An item's belt index does not name it, as that skips the empty sections.
  Ref<Section> findSectionOf(std::string_view itemId) const {
    for (const Ref<Section>& section : *this) {
      if (section->findSetOf(itemId)) return section;
    }
    return nullptr;
  }

  Ref<T> findItem(std::string_view itemId) const {
    const Ref<Section> section = findSectionOf(itemId);
    return section ? section->findItem(itemId) : nullptr;
  }

  Ref<SetType> findSet(std::string_view setId) const {
    for (const Ref<Section>& section : *this) {
      if (const Ref<SetType> set = section->find(setId)) return set;
    }
    return nullptr;
  }

 protected:
  /// A new catalogue of the same sections, up to and including a belt's.
  template <class Catalogue>
  Ref<Catalogue> sliceToBelt(std::string_view belt) const {
    const auto slice = New<Catalogue>();
    slice->addAll(this->getFirst(std::min(CONSTANTS::IndexOf(CONSTANTS::BELTS, belt) + 1, this->size())));
    return slice;
  }
};

template <class T>
class SetSections final : public SectionList<T, Set<T>, SetSection<T>> {
 public:
  Ref<SetSections> getToBelt(std::string_view belt) const { return this->template sliceToBelt<SetSections>(belt); }
};

/// What adding a swap box's sections costs, in units of about as long each: one for each section, each of its sets and
/// each of their items, whose cards are most of it.
template <class T>
int SwapWorkOf(const SetSections<T>& sections) {
  int units = 0;
  for (const Ref<SetSection<T>>& section : sections) {
    ++units;
    if (!section || section->isNull()) continue;
    for (const Ref<Set<T>>& set : *section) units += 1 + (set ? set->size() : 0);
  }
  return units;
}

/// The catalogue of moves.
template <class T>
class SetSectionsBar final : public SectionList<T, SetBar<T>, SetSectionBar<T>> {
 public:
  Ref<SetSectionsBar> getToBelt(std::string_view belt) const {
    return this->template sliceToBelt<SetSectionsBar>(belt);
  }

  Ref<SetBar<T>> findSetByName(std::string_view name) const { return this->findSet(name); }

  Ref<T> findLastItem(std::string_view setId) const {
    const Ref<SetBar<T>> set = this->findSet(setId);
    return set ? set->getLast() : nullptr;
  }

  void debug() const override { DebugNumbered("set sections bar: ", *this); }
};
