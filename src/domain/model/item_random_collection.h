// A collection that draws one of its elements by weight.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "domain/model/item_collection.h"
#include "host/core/random.h"

/// The position whose share of the weights holds the drawn number. What they do not cover goes to the last of them.
inline int IndexByWeight(std::span<const int> weights, int drawn) {
  std::int64_t covered = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    if (drawn >= covered && drawn < covered + weights[i]) return i;
    covered += weights[i];
  }
  return std::max(int(weights.size()) - 1, 0);
}

template <class T>
class ItemRandomCollection : public ItemCollection<T> {
 public:
  ItemRandomCollection() = default;
  ItemRandomCollection(std::string id, std::vector<int> percents, typename ItemCollection<T>::List collection)
      : ItemCollection<T>(std::move(id), std::move(collection)), percents(std::move(percents)) {}

  Ref<T> getItem() const { return this->get(generateRewardIndex()); }

  /// Draws one of the 101 values from 0 to 100.
  int generateRewardIndex() const { return IndexByWeight(percents, generateNumber(0, 100, false)); }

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
