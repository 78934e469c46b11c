// What each reward slot of each chest type can give at each belt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "chests/model/random_reward_all.h"
#include "domain/model/item_collection.h"

/// The possible prizes of one slot at one belt.
class ChestBelt final : public BaseObject {
 public:
  const std::vector<Ref<RandomRewardAll>>& getItems() const { return item; }
  const std::vector<int>& getPercent() const { return percent; }
  Ref<RandomRewardAll> pickItem() const { return item.at(generateRewardIndex(percent)); }
  static int generateRewardIndex(std::span<const int> percents) { return RandomReward::generateRewardIndex(percents); }
  static int generateNumber(int min, int max, bool isArray) { return RandomReward::generateNumber(min, max, isArray); }
  void setId(const std::string& newType, int newSlot, const std::string& newBelt);

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  std::string type;
  int slot = 0;
  std::string belt;
  std::vector<Ref<RandomRewardAll>> item;
  std::vector<int> percent;
};

class ChestSlot final : public BaseObject {
 public:
  /// Empty for the last belt, which has no table, and for a word that is no belt.
  Ref<ChestBelt> getChestBelt(std::string_view belt) const;
  void setId(int newSlot, const std::string& newChestType);

 private:
  void Describe(Fields& fields) override;

  int slot = 0;
  std::string chestType;
  /// In the order of the belts.
  std::array<Ref<ChestBelt>, 10> tables;
};

/// Its id is the type that a chest reports.
class ChestDeffinition final : public BaseObject {
 public:
  const std::string& getType() const { return type; }
  const std::vector<Ref<ChestSlot>>& getChestSlots() const { return slots; }
  int chestSlotSize() const { return int(slots.size()); }
  Ref<ChestSlot> getChestSlot(int index) const;
  /// Names the slots and their tables after the type and their positions: "gold2", "gold2white".
  ChestDeffinition& overrideId();

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  std::string type;
  std::vector<Ref<ChestSlot>> slots;
};

/// The lookups give nothing for a chest type without a definition or a belt without a table.
class ChestDeffinitions final : public ItemCollection<ChestDeffinition> {
 public:
  using ItemCollection::ItemCollection;

  Ref<ChestDeffinition> getDeffinitionForChest(std::string_view chest) const { return find(chest); }
  Ref<ChestBelt> getChestBeltDeffinition(std::string_view chest, std::string_view belt, int slot) const;
  std::vector<Ref<RandomRewardAll>> getChestRewardAtSlot(std::string_view chest, std::string_view belt, int slot) const;
};

/// A chest type's place in an order of chests.
class ChestRow final : public BaseObject {
 public:
  ChestRow() = default;
  ChestRow(int row, const std::string& name) : ChestRow(row, name, name) {}
  ChestRow(int row, std::string name, std::string id) : BaseObject(std::move(id)), row(row), name(std::move(name)) {}

  int getRow() const { return row; }
  const std::string& getName() const { return name; }

 private:
  void Describe(Fields& fields) override;

  int row = 0;
  std::string name;
};
