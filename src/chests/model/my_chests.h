// The player's slot chests.
#pragma once

#include <string>
#include <vector>

#include "chests/model/chest.h"
#include "domain/model/item_collection.h"

/// The queue of chests in one slot; its id is the slot's.
class SlotChest final : public ItemCollection<Chest> {
 public:
  using ItemCollection::ItemCollection;

  void addChest(Ref<Chest> chest) { add(std::move(chest)); }
  /// False when the queue is empty.
  bool removeFirst();
  void openChests();
  bool hasTutorial() const;
  bool isNewBelt() const;

  /// Throws for a queue that is not on the main page.
  float getPosition() const;
  /// The type and the sprite of the chests that it is meant for; empty when it has none.
  std::string getType() const;
  std::string getImg() const;
  /// A chest to show in that slot while it is empty.
  static Ref<Chest> getRenderData(int slot);
};

/// One queue for each of the main page's four slots, and one for bought chests.
class MyChests final : public ItemCollection<SlotChest> {
 public:
  MyChests() = default;
  /// With its five queues, all empty.
  explicit MyChests(std::string id);
  MyChests(std::string id, List collection) : ItemCollection(std::move(id), std::move(collection)) {}

  /// The id of the queue that chests of a stored type go to; empty when there is none.
  static std::string getSlot(std::string_view chestType);

  /// The first chest of a queue, if any.
  Ref<Chest> findChest(std::string_view slotId) const;
  /// Keeps silver, gold, epic and legendary chests only.
  void addChest(const Ref<Chest>& chest);
  bool removeChest(std::string_view slotId);
  MyChests& openChests();

  /// Whether every queue is.
  bool isEmpty() const override;
  bool noTutorialChests() const;
  bool noNewBeltChests() const;
  std::vector<int> getFreeSlotPositions() const;
};

/// Slot chests in one flat list.
class Chests final : public ItemCollection<Chest> {
 public:
  using ItemCollection::ItemCollection;

  void refresh();
  bool oneActive() const;
  bool noTutorialChests() const;
  bool noNewBeltChests() const;
  /// "-1" when all four slots are taken.
  std::string getFreeSlotId() const;
  std::vector<int> getFreeSlotPositions() const;
  Ref<Chest> getChestBySlot(std::string_view slotId) const;
  std::string getSlotOfChest(std::string_view chestId) const;
};
