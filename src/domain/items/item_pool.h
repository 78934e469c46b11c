// An item with a place in the catalogue.
#pragma once

#include "domain/items/item.h"

/// The catalogue is a grid: a section for each belt, and within it a row for each set.
class ItemPool : public Item {
 public:
  std::string getBelt() const override { return belt; }
  int getBeltIndex() const { return beltIndex; }
  int getPoolIndex() const { return poolIndex; }
  void setBeltIndex(int index) { beltIndex = index; }
  void setPoolIndex(int index) { poolIndex = index; }

 protected:
  ItemPool() = default;
  /// The belt index starts as the belt's place in the order of belts.
  ItemPool(ItemInfo info, std::string belt, int poolIndex = 0);

  void Describe(Fields& fields) override;
  void AfterRead() override;

  std::string belt;
  int beltIndex = 0;
  int poolIndex = 0;
};
