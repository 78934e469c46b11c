// One belt's section of a content box.
#pragma once

#include <array>
#include <numeric>
#include <string>
#include <string_view>

#include "customization/model/set.h"

/// Sets under a title, with counters of their items. These are counted once; only `unlockedNew` changes them later.
template <class T, class SetType>
class CountedSection : public ItemCollection<SetType> {
 public:
  // Sums the counters over the sets passed in. A set that is added through the base class
  // afterwards does not reach them, so a section that is to be counted needs its sets here.
  explicit CountedSection(std::string id, typename ItemCollection<SetType>::List sets = {})
      : ItemCollection<SetType>(std::move(id), std::move(sets)) {
    for (const Ref<SetType>& set : *this) {
      for (int rarity = 0; rarity < kRarenessCount; ++rarity) {
        // The loop index doubles as the rarity, so the values of `Rareness` have to run from 0 to
        // `kRarenessCount` - 1 without gaps.
        unlocked[rarity] += set->getUnlockedNumber(Rareness(rarity));
        sizes[rarity] += set->sizeOf(Rareness(rarity));
      }
    }
  }

  int getUnlocked() const { return Total(unlocked); }
  // `at` throws for a value outside the rarities.
  int getUnlocked(Rareness rareness) const { return unlocked.at(int(rareness)); }
  int getUnlockedCommon() const { return unlocked[int(Rareness::COMMON)]; }
  int getUnlockedRare() const { return unlocked[int(Rareness::RARE)]; }
  int getUnlockedEpic() const { return unlocked[int(Rareness::EPIC)]; }
  int getUnlockedLegendary() const { return unlocked[int(Rareness::LEGENDARY)]; }
  // Does not check that the item belongs here or was still locked: two calls for the same epic
  // item raise the epic counter by 2. Call it once for each unlocking.
  void unlockedNew(const Ref<T>& item) { ++unlocked.at(int(item->getRareness())); }

  int getSizeOf() const { return Total(sizes); }
  int getSizeOf(Rareness rareness) const { return sizes.at(int(rareness)); }
  int getSizeCommon() const { return sizes[int(Rareness::COMMON)]; }
  int getSizeRare() const { return sizes[int(Rareness::RARE)]; }
  int getSizeEpic() const { return sizes[int(Rareness::EPIC)]; }
  int getSizeLegendary() const { return sizes[int(Rareness::LEGENDARY)]; }

  /// The first set that holds an item.
  Ref<SetType> findSetOf(std::string_view itemId) const {
    for (const Ref<SetType>& set : *this) {
      if (set->contains(itemId)) return set;
    }
    return nullptr;
  }

  // Finds the set first and then searches that set again for the item itself; null when no set
  // holds it.
  Ref<T> findItem(std::string_view itemId) const {
    const Ref<SetType> set = findSetOf(itemId);
    return set ? set->find(itemId) : nullptr;
  }

 private:
  using CountsByRarity = std::array<int, kRarenessCount>;

  static int Total(const CountsByRarity& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

  // The braces zero the counters, which the constructor relies on as it adds to them.
  CountsByRarity unlocked{};
  CountsByRarity sizes{};
};

template <class T>
class SetSection final : public CountedSection<T, Set<T>> {
 public:
  using CountedSection<T, Set<T>>::CountedSection;
};

/// A section of the catalogue of moves.
template <class T>
class SetSectionBar final : public CountedSection<T, SetBar<T>> {
 public:
  using CountedSection<T, SetBar<T>>::CountedSection;

  // Null when the section has no set of that id.
  Ref<T> findLastItem(std::string_view setId) const {
    const Ref<SetBar<T>> set = this->find(setId);
    return set ? set->getLast() : nullptr;
  }

  void debug() const override { DebugNumbered("set section bar: ", *this); }
};
