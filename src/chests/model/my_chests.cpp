/*
 * Holds the player's slot chests in two forms: queues by slot, and one flat list whose chests name
 * their own slot. Both rely on one table that ties a slot's id to its chest type and its positions
 * on the page. In the queues a chest is filed by its type and taken from the front. In the flat
 * list a slot is looked up by searching the chests.
 */
#include "chests/model/my_chests.h"

#include "chests/model/constants_chests.h"
#include "domain/constants/constants.h"
#include "domain/model/exceptions.h"
#include "host/core/string_utils.h"

namespace {

// One row of the table. Ids and chest types are each unique in it, so a lookup by either finds a
// single row.
struct PageSlot {
  std::string_view id;
  std::string_view chestType;
  float x;
  /// Where it is marked as free.
  int freeX;
};

constexpr PageSlot kPageSlots[] = {
    {"0", CONSTANTS_CHESTS::SILVER, -395, -387},
    {"1", CONSTANTS_CHESTS::GOLD, -133, -128},
    {"2", CONSTANTS_CHESTS::EPIC, 133, 131},
    {"3", CONSTANTS_CHESTS::LEGENDARY, 395, 392},
};

// The member pointer picks the column to search: "gold" in chestType finds the row with id "1".
// The result points into the constant table, so it stays valid and nobody owns it; it is null when
// nothing matches.
const PageSlot* PageSlotWith(std::string_view PageSlot::*field, std::string_view value) {
  const auto found = std::ranges::find(kPageSlots, value, field);
  return found == std::end(kPageSlots) ? nullptr : found;
}

// The caller supplies the lookup, which lets the queues and the flat list share this. With a chest
// in slot 1 alone the result is -387, 131, 392.
std::vector<int> FreePositions(const auto& chestInSlot) {
  std::vector<int> positions;
  for (const PageSlot& slot : kPageSlots) {
    if (!chestInSlot(slot.id)) positions.push_back(slot.freeX);
  }
  return positions;
}

}  // namespace

// The check comes first because erasing at the start of an empty list is undefined.
bool SlotChest::removeFirst() {
  if (isEmpty()) return false;
  getCollection().erase(begin());
  return true;
}

void SlotChest::openChests() {
  for (const Ref<Chest>& chest : *this) chest->openChest();
}

bool SlotChest::hasTutorial() const { return std::ranges::any_of(*this, &Chest::isTutorialChest); }

bool SlotChest::isNewBelt() const { return std::ranges::any_of(*this, &Chest::isNewBelt); }

// The free chest has a fixed place outside the table, so its id is tested before the lookup that
// would throw for it.
float SlotChest::getPosition() const {
  if (id == CONSTANTS::FREE_CHEST_ID) return 415;
  const PageSlot* const slot = PageSlotWith(&PageSlot::id, id);
  if (!slot) throw NotSupportedTypeException(id);
  return slot->x;
}

// The bought queue has no row in the table and passes for silver, which also decides its sprite.
std::string SlotChest::getType() const {
  if (id == CONSTANTS::BOUGHT_CHEST_ID) return CONSTANTS_CHESTS::SILVER;
  const PageSlot* const slot = PageSlotWith(&PageSlot::id, id);
  return slot ? std::string(slot->chestType) : "";
}

std::string SlotChest::getImg() const {
  const std::string type = getType();
  return type.empty() ? "" : "Shop_Chest_" + strings::Capitalized(type);
}

// Here the slot is a position in the table, not an id: 2 gives an epic chest, while -1 or 4 gives
// a wooden one.
Ref<Chest> SlotChest::getRenderData(int slot) {
  const bool isOnPage = slot >= 0 && slot < std::ssize(kPageSlots);
  return New<Chest>(std::string(isOnPage ? kPageSlots[slot].chestType : CONSTANTS_CHESTS::WOOD));
}

MyChests::MyChests(std::string id) : ItemCollection(std::move(id)) {
  for (const PageSlot& slot : kPageSlots) add(New<SlotChest>(std::string(slot.id)));
  add(New<SlotChest>(CONSTANTS::BOUGHT_CHEST_ID));
}

// The part before the first underscore is the type, and types without a slot of their own share
// another's: "wood" and "gift" go to slot 0 with silver, "final" to slot 1 with gold. "medal"
// gives an empty id.
std::string MyChests::getSlot(std::string_view chestType) {
  std::string type = strings::Piece(chestType, '_', 0);
  if (type == CONSTANTS_CHESTS::WOOD || type == CONSTANTS_CHESTS::GIFT) type = CONSTANTS_CHESTS::SILVER;
  if (type == CONSTANTS_CHESTS::FINAL) type = CONSTANTS_CHESTS::GOLD;

  const PageSlot* const slot = PageSlotWith(&PageSlot::chestType, type);
  return slot ? std::string(slot->id) : "";
}

Ref<Chest> MyChests::findChest(std::string_view slotId) const {
  const Ref<SlotChest> queue = find(slotId);
  return queue ? queue->getFirst() : nullptr;
}

// The type is compared as it stands, without the substitutions of getSlot. A chest whose type has
// no row, or whose queue does not exist, as in a default-built object, is dropped without an
// error.
void MyChests::addChest(const Ref<Chest>& chest) {
  const PageSlot* const slot = PageSlotWith(&PageSlot::chestType, chest->getType());
  const Ref<SlotChest> queue = slot ? find(slot->id) : nullptr;
  if (queue) queue->addChest(chest);
}

// False both for an unknown slot and for an empty queue.
bool MyChests::removeChest(std::string_view slotId) {
  const Ref<SlotChest> queue = find(slotId);
  return queue && queue->removeFirst();
}

MyChests& MyChests::openChests() {
  for (const Ref<SlotChest>& queue : *this) queue->openChests();
  return *this;
}

bool MyChests::isEmpty() const { return std::ranges::all_of(*this, &SlotChest::isEmpty); }

bool MyChests::noTutorialChests() const { return std::ranges::none_of(*this, &SlotChest::hasTutorial); }

bool MyChests::noNewBeltChests() const { return std::ranges::none_of(*this, &SlotChest::isNewBelt); }

std::vector<int> MyChests::getFreeSlotPositions() const {
  return FreePositions([&](std::string_view slotId) { return findChest(slotId); });
}

void Chests::refresh() {
  for (const Ref<Chest>& chest : *this) chest->refresh();
}

bool Chests::oneActive() const { return std::ranges::any_of(*this, &Chest::isActive); }

bool Chests::noTutorialChests() const { return std::ranges::none_of(*this, &Chest::isTutorialChest); }

bool Chests::noNewBeltChests() const { return std::ranges::none_of(*this, &Chest::isNewBelt); }

// Slots are tried in table order, so with 0 and 1 taken the answer is "2".
std::string Chests::getFreeSlotId() const {
  for (const PageSlot& slot : kPageSlots) {
    if (!getChestBySlot(slot.id)) return std::string(slot.id);
  }
  return "-1";
}

std::vector<int> Chests::getFreeSlotPositions() const {
  return FreePositions([&](std::string_view slotId) { return getChestBySlot(slotId); });
}

// If several chests name the same slot, the first in the list is returned.
Ref<Chest> Chests::getChestBySlot(std::string_view slotId) const {
  const auto found = std::ranges::find(*this, slotId, &Chest::getSlotId);
  return found == end() ? nullptr : *found;
}

std::string Chests::getSlotOfChest(std::string_view chestId) const {
  const Ref<Chest> chest = find(chestId);
  return chest ? chest->getSlotId() : "";
}
