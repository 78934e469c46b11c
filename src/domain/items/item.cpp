/*
 * Builds the data that abilities, characters, elixirs and skins share, and answers the questions
 * that follow from it. The kind is stored as a word, and the type tests, reward name and options
 * image are worked out from that word on each call. The new, not-seen and locked marks are not
 * among the fields that Describe names.
 */
#include "domain/items/item.h"

#include <array>

#include "domain/constants/constants.h"
#include "domain/items/set_colors.h"
#include "framework/debug.h"
#include "host/core/string_utils.h"

namespace {

// The order must match ItemType, since an index here is cast to the enum and back.
constexpr std::array kKindWords{"ABILITY", "CHARACTER", "ELIXIR", "SKIN"};

}  // namespace

std::string ToString(ItemType type) { return kKindWords.at(int(type)); }

Item::Item(ItemInfo info)
    : BaseObject(std::move(info.id)),
      name(std::move(info.name)),
      starter(info.starter),
      sellable(info.sellable),
      price(info.price),
      itemType(std::move(info.itemType)),
      description(std::move(info.description)),
      setColor(std::move(info.setColor)),
      rareness(info.rareness) {}

// ItemInfo is filled by position, so these values must keep the order of its fields.
Item::Item(const Item& source)
    : Item(ItemInfo{source.id, source.name, source.itemType, source.description, source.setColor, source.rareness,
                    source.sellable, source.price, source.starter}) {}

Color Item::getColorOfSet() const { return ItemSetColor(setColor); }

ItemType Item::getItemType() const {
  const int index = CONSTANTS::IndexOf(kKindWords, itemType);
  return index < 0 ? ItemType::SKIN : ItemType(index);
}

// An unknown word gives an empty string here, although getItemType counts it as a skin.
std::string Item::getRewardType() const {
  return CONSTANTS::Contains(kKindWords, itemType) ? strings::ToLower(itemType) : "";
}

std::string Item::getOptionsImage() const {
  if (isAbility()) return "Options_Ability";
  return isElixir() ? "Options_Elixir" : "Options_Item";
}

Item& Item::setIsNew(bool value) {
  isNew = value;
  return *this;
}

Item& Item::setNotSeen(bool value) {
  notSeen = value;
  return *this;
}

Item& Item::setLocked(bool value) {
  locked = value;
  return *this;
}

Color Item::getLvlColor() const { return isLegendary() ? Color{186, 172, 61} : Color{143, 143, 143}; }

void Item::debug() const { MDebug::Log(getId()); }

void Item::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("starter", starter);
  fields("sellable", sellable);
  fields("price", price);
  fields.WriteOnly("rewardType", getRewardType());
  fields("itemType", itemType);
  fields("description", description);
  fields("setColor", setColor);
  DescribeRareness(fields, rareness);
}
