/*
 * Adds a belt, belt index and row to an item.
 */
#include "domain/items/item_pool.h"

#include "domain/constants/constants.h"

// The index reads the member through this->belt, because the parameter has been moved from by
// then.
ItemPool::ItemPool(ItemInfo info, std::string belt, int poolIndex)
    : Item(std::move(info)),
      belt(std::move(belt)),
      beltIndex(CONSTANTS::IndexOf(CONSTANTS::BELTS, this->belt)),
      poolIndex(poolIndex) {}

void ItemPool::Describe(Fields& fields) {
  Item::Describe(fields);
  fields("belt", belt);
  fields("beltIndex", beltIndex);
  fields("poolIndex", poolIndex);
}

// Without this check an empty word would count as a skin.
void ItemPool::AfterRead() {
  if (itemType.empty()) throw JsonError("A catalogue item needs an itemType");
}
