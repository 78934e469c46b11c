// The item that stands for a reward which no catalogue lists.
#pragma once

#include <string>

#include "domain/constants/constants.h"
#include "domain/items/item.h"

// Answers the display getters with fixed values, a white belt, level 0 and empty texts and icon,
// so no catalogue record is needed; id, type and rareness come from the caller, and the name
// serves as set id.
class DummyItem final : public Item {
 public:
  DummyItem(std::string id, Rareness rareness, std::string type)
      : Item({.id = std::move(id), .name = "DummyItem", .itemType = std::move(type), .rareness = rareness}) {}

  std::string getBelt() const override { return CONSTANTS::BELT_WHITE; }
  std::string getDisplayTitle() const override { return ""; }
  std::string getDisplaySubTitle() const override { return ""; }
  std::string getIcon() const override { return ""; }
  int getLevel() const override { return 0; }
  std::string getContentBoxSetId() const override { return name; }
};
