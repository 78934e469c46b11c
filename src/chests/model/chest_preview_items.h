// The catalogue items that the shop shows as a chest's possible content.
#pragma once

#include "domain/items/item.h"
#include "domain/model/item_collection.h"

class ChestPreviewItems final : public ItemCollection<Item> {
 public:
  int showTo = 0;
};
