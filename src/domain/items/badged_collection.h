// A collection of owned items, whose badges the catalogue tabs count.
#pragma once

#include <algorithm>

#include "domain/model/item_collection.h"

template <class T>
class BadgedCollection : public ItemCollection<T> {
 public:
  using ItemCollection<T>::ItemCollection;

  int numberOfNew() const {
    return int(std::ranges::count_if(*this, [](const Ref<T>& item) { return item->getIsNew(); }));
  }

  int numberOfNotSeen() const {
    return int(std::ranges::count_if(*this, [](const Ref<T>& item) { return item->getNotSeen(); }));
  }

  /// Marks every item as seen.
  BadgedCollection& iSeeYou() {
    for (const Ref<T>& item : *this) item->setNotSeen(false);
    return *this;
  }
};
