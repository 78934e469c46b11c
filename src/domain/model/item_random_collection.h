// A collection that draws one of its elements by weight.
#pragma once

#include <cstdint>
#include <vector>

#include "domain/model/item_collection.h"
#include "host/core/random.h"

template <class T>
class ItemRandomCollection : public ItemCollection<T> {
 public:
  ItemRandomCollection() = default;
  ItemRandomCollection(std::string id, std::vector<int> percents, typename ItemCollection<T>::List collection)
      : ItemCollection<T>(std::move(id), std::move(collection)), percents(std::move(percents)) {}

  Ref<T> getItem() const { return this->get(generateRewardIndex()); }

  /// Draws one of the 101 values from 0 to 100. What the weights do not cover goes to the last of them.
  int generateRewardIndex() const {
    const int drawn = generateNumber(0, 100, false);
    std::int64_t covered = 0;
    for (int i = 0; i < std::ssize(percents); ++i) {
      if (drawn >= covered && drawn < covered + percents[i]) return i;
      covered += percents[i];
    }
    return std::max(int(percents.size()) - 1, 0);
  }

  static int generateNumber(int min, int max, bool isArray) {
    if (min == max) return isArray ? 0 : max;
    return host::random::Between(min, max);
  }

 protected:
  void Describe(Fields& fields) override {
    ItemCollection<T>::Describe(fields);
    fields.ReadOnly("percents", percents);
  }

  std::vector<int> percents;
};
