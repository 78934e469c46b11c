// What slot chests, free chests and medal chests have in common.
#pragma once

#include <string>

#include "chests/model/reward.h"

/// A row of reward slots that the opening screen hands out one tap at a time. An empty slot has been taken.
class ChestBase : public BaseObject {
 public:
  static constexpr const char* skeletonDataPath = "chest/chest";

  ChestBase() = default;
  ChestBase(std::string slotId, std::string id, std::string type, std::string description, std::string icon,
            int rewardsSize, RewardList rewards);

  /// A "final" chest reports "boss".
  std::string getType() const;
  const std::string& getSlotId() const { return slotId; }
  ChestBase& setSlotId(std::string value);
  bool isMedal() const { return id == "1_medal" || id == "2_medal"; }
  bool isFree() const { return id == "1_free" || id == "2_free"; }

  /// The number of slots in use; `getSlots` may be longer.
  int getSlotSize() const { return rewardsSize; }
  const RewardList& getSlots() const { return rewards; }
  /// These three throw for a row that is not in use.
  Ref<Reward> getSlot(int slotRow) const;
  ChestBase& changeReward(int slotRow, Ref<Reward> newReward);
  ChestBase& gotItem(int slotRow) { return changeReward(slotRow, nullptr); }
  ChestBase& emptySlots();
  /// Whether every slot before this one is empty.
  bool collectedOthers(int slotRow) const;
  /// Settles the rewards that depend on the character's element.
  ChestBase& convertChestRewards(std::string_view element);

  int getCurrentTap() const { return currentTap; }
  void increaseTap() { ++currentTap; }
  ChestBase& setTap(int tap);

  std::string getSkData() const { return skeletonDataPath; }
  Vec2 getPositionInSlot() const;
  /// The colour of the opening screen.
  Color getMSColor() const;
  std::string getNormalChestTitle() const;

 protected:
  void Describe(Fields& fields) override;
  void AfterRead() override;

 private:
  void requireRow(int slotRow) const;

  std::string slotId;
  std::string type;
  std::string description;
  std::string icon;
  RewardList rewards;
  int rewardsSize = 0;
  int currentTap = 0;
};
