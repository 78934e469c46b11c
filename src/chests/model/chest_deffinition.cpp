/*
 * Finds the prize table for a chest type, a reward slot and a belt, and builds the ids of those
 * tables. The position of a belt in CONSTANTS::BELTS picks its table, its field name and its id,
 * so that order must match everywhere. overrideId passes the type and positions down through the
 * slots to the tables. A bad slot index throws, while a missing type or table gives an empty
 * result.
 */
#include "chests/model/chest_deffinition.h"

#include <fmt/core.h>

#include "domain/constants/constants.h"
#include "domain/model/exceptions.h"

void ChestBelt::setId(const std::string& newType, int newSlot, const std::string& newBelt) {
  type = newType;
  slot = newSlot;
  belt = newBelt;
  id = fmt::format("{}{}{}", type, slot, belt);
}

void ChestBelt::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("type", type);
  fields("slot", slot);
  fields("belt", belt);
  fields("item", item);
  fields("percent", percent);
}

// Because null prizes are refused on reading, pickItem can hand out an entry without testing it.
void ChestBelt::AfterRead() { RefuseNulls(item, "item"); }

Ref<ChestBelt> ChestSlot::getChestBelt(std::string_view belt) const {
  const int index = CONSTANTS::IndexOf(CONSTANTS::BELTS, belt);
  // Covers both ends: a negative index from an unknown belt, and a belt whose place lies past the
  // ten tables.
  return index >= 0 && index < std::ssize(tables) ? tables[index] : nullptr;
}

void ChestSlot::setId(int newSlot, const std::string& newChestType) {
  slot = newSlot;
  chestType = newChestType;
  id = fmt::format("{}{}", chestType, slot);
  for (int i = 0; i < std::ssize(tables); ++i) {
    // A belt may lack its table, so empty entries are skipped and the others keep their positions.
    if (tables[i]) tables[i]->setId(chestType, slot, CONSTANTS::BELTS[i]);
  }
}

void ChestSlot::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("slot", slot);
  fields("chestType", chestType);
  for (int i = 0; i < std::ssize(tables); ++i) fields(CONSTANTS::BELTS[i], tables[i]);
}

Ref<ChestSlot> ChestDeffinition::getChestSlot(int index) const {
  if (index < 0 || index >= chestSlotSize()) throw NotSupportedTypeException(index);
  return slots[index];
}

ChestDeffinition& ChestDeffinition::overrideId() {
  // The slots need no null test, since AfterRead refuses a definition with an empty one.
  for (int i = 0; i < chestSlotSize(); ++i) slots[i]->setId(i, type);
  return *this;
}

void ChestDeffinition::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("type", type);
  fields("slots", slots);
}

void ChestDeffinition::AfterRead() { RefuseNulls(slots, "slots"); }

Ref<ChestBelt> ChestDeffinitions::getChestBeltDeffinition(std::string_view chest, std::string_view belt,
                                                          int slot) const {
  const Ref<ChestDeffinition> deffinition = getDeffinitionForChest(chest);
  // The slot index is checked only when the type has a definition; an unknown type gives null for
  // any index.
  return deffinition ? deffinition->getChestSlot(slot)->getChestBelt(belt) : nullptr;
}

std::vector<Ref<RandomRewardAll>> ChestDeffinitions::getChestRewardAtSlot(std::string_view chest, std::string_view belt,
                                                                          int slot) const {
  const Ref<ChestBelt> table = getChestBeltDeffinition(chest, belt, slot);
  if (!table) return {};
  // Returns a copy of the list, so adding or removing entries leaves the table as it was.
  return table->getItems();
}

void ChestRow::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("row", row);
  fields("name", name);
}
