// Claiming a day of the daily track, opening the track's screen and the main page's button that leads to it.
#pragma once

#include "framework/command_kit.h"

class AmServerCallEvent;
class Chest;
class MEntity;
class PDailyRewards;
class PDailyRewardsBtn;
class PMSChestNew;
class Reward;
class RewardDaily;
class RewardsDaily;
class SERVER_EVENT_DAILY_REWARD_USE;
class SERVER_EVENT_REDEEM_CLAIM_CHEST;

/// What a tile of the track learns of its claim.
class IMClaimable {
 public:
  virtual ~IMClaimable() = default;

  virtual IMClaimable& OnClaim() = 0;
  /// With the prize actually given.
  virtual IMClaimable& AfterClaim(const Ref<Reward>& reward) = 0;
  /// The tap cannot claim.
  virtual IMClaimable& AlreadyClaimed() = 0;
  /// The server did not give the prize: the tile looks claimable again until the reload redraws it.
  virtual IMClaimable& ClaimRefused() = 0;
};

class PIPELINE_DAILY_REWARD_CLAIM final : public AMScriptablePipeline {
 public:
  PIPELINE_DAILY_REWARD_CLAIM(Ref<IMClaimable> claimable, Ref<RewardDaily> dailyReward, int day)
      : claimable(std::move(claimable)), dailyReward(std::move(dailyReward)), day(day) {}

 private:
  Routine iPipeline() override;
  Routine iClaim(Ref<SERVER_EVENT_DAILY_REWARD_USE> call);
  Routine iOpenChest(Ref<SERVER_EVENT_REDEEM_CLAIM_CHEST> call);
  void onSuccess(const Ref<Reward>& reward);
  void onChestSuccess(const Ref<Chest>& chest);
  /// The claim came to nothing: the tile may be claimed again, and a chest still waiting is taken away.
  void GiveTileBack();
  /// The cache's entry of the same day, when a reload has put another one there than the tile's.
  Ref<RewardDaily> Current() const;
  void CloseWaitingChest();

  Ref<IMClaimable> claimable;
  Ref<RewardDaily> dailyReward;
  int day;
  /// The cache's entry that the claim marked beside the tile's, if there was another.
  Ref<RewardDaily> cachedDay;
  /// The chest screen while it waits for its chest; the tap loop owns it from then on.
  Ref<PMSChestNew> pmsChest;
};

/// Made without a track, it opens the cache's as it runs, so that a button keeps no track that a reload or a new belt
/// has replaced.
class EVENT_DAILY_REWARDS_SHOW final : public AMScriptableEvent {
 public:
  explicit EVENT_DAILY_REWARDS_SHOW(Ref<RewardsDaily> rewards) : rewards(std::move(rewards)) {}

  static const Ref<PDailyRewards>& Screen() { return dailyRewards; }

 private:
  void ScriptedEvent() override;

  Ref<RewardsDaily> rewards;
  static inline Ref<PDailyRewards> dailyRewards;
};

/// Brings the button in while a claim is possible. Once it has sent the button away, it stays away. Made without a
/// track, it takes the cache's at each run.
class PIPELINE_FOCUS_DAILY_REWARDS_ON_START_OR_AFTER_BELT final : public AMScriptablePipeline {
 public:
  PIPELINE_FOCUS_DAILY_REWARDS_ON_START_OR_AFTER_BELT(Ref<MEntity> root, Ref<RewardsDaily> dailyRewards)
      : root(std::move(root)), dailyRewards(std::move(dailyRewards)) {}

  static const Ref<PDailyRewardsBtn>& Button() { return button; }

 private:
  Routine iPipeline() override;

  Ref<MEntity> root;
  Ref<RewardsDaily> dailyRewards;
  bool isHidden = false;
  static inline Ref<PDailyRewardsBtn> button;
};
