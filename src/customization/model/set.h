// A row of cards in a content box.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "domain/items/set_colors.h"
#include "domain/model/item_collection.h"
#include "domain/model/rareness.h"

/// The count text of a set that is collected: "2/3".
std::string CountText(int owned, int total);
/// Changes the number in a count text of that form, or of an elixir's "x2". Throws for any other text.
std::string IncreasedCountText(std::string_view text, bool isElixir, int count);

/// The three copies of a move, the pieces of an outfit, or a single character or elixir. Its id is its title.
template <class T>
class Set : public ItemCollection<T> {
 public:
  using List = typename ItemCollection<T>::List;

  Set(std::string countOf, std::string setColor, List collection, std::string id)
      : ItemCollection<T>(std::move(id), std::move(collection)),
        countOf(std::move(countOf)),
        setColor(std::move(setColor)) {}

  const std::string& getCountOf() const { return countOf; }
  void increaseCountOf(bool isElixir, int count) { countOf = IncreasedCountText(countOf, isElixir, count); }
  Color getSetColor() const { return TileSetColor(setColor); }

  int getUnlockedNumber() const {
    return countWhere([](const Ref<T>& item) { return !item->isLocked(); });
  }
  int getUnlockedNumber(Rareness rareness) const {
    return countWhere([&](const Ref<T>& item) { return !item->isLocked() && item->getRareness() == rareness; });
  }
  int getUnlockedNumberCommon() const { return getUnlockedNumber(Rareness::COMMON); }
  int getUnlockedNumberRare() const { return getUnlockedNumber(Rareness::RARE); }
  int getUnlockedNumberEpic() const { return getUnlockedNumber(Rareness::EPIC); }
  int getUnlockedNumberLegendary() const { return getUnlockedNumber(Rareness::LEGENDARY); }

  int sizeOf(Rareness rareness) const {
    return countWhere([&](const Ref<T>& item) { return item->getRareness() == rareness; });
  }
  int sizeCommon() const { return sizeOf(Rareness::COMMON); }
  int sizeRare() const { return sizeOf(Rareness::RARE); }
  int sizeEpic() const { return sizeOf(Rareness::EPIC); }
  int sizeLegendary() const { return sizeOf(Rareness::LEGENDARY); }

 private:
  int countWhere(const auto& matches) const { return int(std::ranges::count_if(*this, matches)); }

  std::string countOf;
  std::string setColor;
};

/// Logs a collection's elements, each after a label and its index.
void DebugNumbered(const std::string& label, const auto& collection) {
  for (int i = 0; i < collection.size(); ++i) {
    MDebug::Log(label + std::to_string(i));
    collection.get(i)->debug();
  }
}

/// A move's set, with a bar that shows the stock of its cards.
template <class T>
class SetBar final : public Set<T> {
 public:
  SetBar(int cards, std::string countOf, typename Set<T>::List set, std::string setColor, std::string id)
      : Set<T>(std::move(countOf), std::move(setColor), std::move(set), std::move(id)), cards(cards) {}

  int getCards() const { return cards; }
  void debug() const override { DebugNumbered("set bar: ", *this); }

 private:
  int cards;
};
