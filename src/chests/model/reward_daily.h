// The track of prizes that the player claims one a day.
#pragma once

#include <string>

#include "chests/model/random_reward_all.h"
#include "chests/model/reward.h"

/// One day of the track. Its prize is fixed, or one out of a weighted list.
class RewardDaily final : public BaseObject {
 public:
  bool isClaimed() const { return claimed; }
  void claim() { claimed = true; }
  void unclaim() { claimed = false; }
  bool isClaimable() const { return canClaim; }
  void setClaimable() { canClaim = true; }
  void setUnclaimable() { canClaim = false; }

  const std::string& getRewardRow() const { return rewardRow; }
  bool isNext(int rewardedRow) const { return rewardRow == std::to_string(rewardedRow); }
  /// The belt that the player must have reached; empty when any will do.
  const std::string& getBeltCondition() const { return beltCondition; }
  bool isBeltCondition(std::string_view myBelt) const;

  bool isReward() const { return bool(reward); }
  Ref<Reward> getReward() const { return reward; }
  bool isRandomReward() const { return bool(randomReward); }
  /// A new draw each time; empty when the list has nothing to give.
  Ref<RandomRewardAll> getRandomReward() const;

  /// What its tile shows. A day without any prize has empty texts and counts 0.
  std::string getIcon() const;
  std::string getDisplayTitle() const;
  std::string getDisplaySubtitle() const;
  int getCount() const;
  Color getRarityColor() const;
  std::string getShopBGIcon() const { return "Shop_Item_" + getDisplayTitle(); }

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override { rewardRandom = getRandomReward(); }

  std::string rewardRow;
  bool claimed = false;
  bool canClaim = false;
  std::string beltCondition;
  Ref<Reward> reward;
  Ref<RandomRewardsAll> randomReward;
  /// Drawn once, so that the tile shows the same prize every time.
  Ref<RandomRewardAll> rewardRandom;
};

class RewardsDaily final : public ItemCollection<RewardDaily> {
 public:
  bool isRewardedNow() const { return rewardedNow; }
  /// Starts again at 0 past the end of the track.
  int getRewardRow() const { return rewardRow < size() ? rewardRow : 0; }
  /// The time from the last login to the next claim, like "23h"; empty when a date cannot be read.
  std::string getNextTime() const;
  bool canClaimAtLeastOne(std::string_view belt) const;

 private:
  void Describe(Fields& fields) override;

  std::string lastTimeLogged;
  std::string lastTimeClaimedReward;
  int rewardRow = 0;
  bool rewardedNow = false;
};
