// The fourteen days of the daily track on one scrolling screen, and the button that opens it.
#pragma once

#include <vector>

#include "chests/commands/daily_commands.h"
#include "framework/view_kit.h"

class MScrollView;
class MParticle;
class RewardDaily;
class RewardsDaily;

class PDailyRewardsTitle final : public AMPrefab<PDailyRewardsTitle> {
 public:
  using AMPrefab::AMPrefab;

  PDailyRewardsTitle& SetSharedData(int day);

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  Ref<MImage> titleBar;
  Ref<MText> title;
  Ref<MText> subtitle;
  int currentDay = 0;
};

/// One day of the track.
class PDailyRewardSmall final : public AMPrefab<PDailyRewardSmall>, public IMClaimable {
 public:
  using AMPrefab::AMPrefab;

  PDailyRewardSmall& SetSharedData(Ref<RewardDaily> value, int dayIndex, int currentRow, std::string nextTime);
  PDailyRewardSmall& CheckIfClaimable();
  PDailyRewardSmall& AnimateCanClaim();
  /// The eighth day shows a common card until it is claimed.
  PDailyRewardSmall& ConvertToParticle();
  PDailyRewardSmall& Lock();
  PDailyRewardSmall& Unlock();

  PDailyRewardSmall& OnClaim() override;
  PDailyRewardSmall& AfterClaim(const Ref<Reward>& given) override;
  PDailyRewardSmall& AlreadyClaimed() override;
  PDailyRewardSmall& ClaimRefused() override;

 private:
  void RenderPipeline() override;
  void ShowState();

  Ref<MButton> background;
  Ref<MEntity> animationHolder;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MText> count;
  Ref<MImage> glow;
  Ref<MImage> icon;
  Ref<MImage> check;
  Ref<MParticle> dailyRewardClaim;
  Ref<RewardDaily> reward;
  int day = 0;
  int row = 0;
  std::string time;
};

/// The chest of the seventh or the fourteenth day.
class PDailyRewardBig final : public AMPrefab<PDailyRewardBig>, public IMClaimable {
 public:
  using AMPrefab::AMPrefab;

  PDailyRewardBig& SetSharedData(Ref<RewardDaily> value, int shownDay);
  PDailyRewardBig& CheckIfClaimable();
  PDailyRewardBig& AnimateCanClaim();

  PDailyRewardBig& OnClaim() override;
  PDailyRewardBig& AfterClaim(const Ref<Reward>& given) override;
  PDailyRewardBig& AlreadyClaimed() override;
  PDailyRewardBig& ClaimRefused() override;

 private:
  void RenderPipeline() override;
  void ShowState();
  bool BeltAllows() const;

  Ref<MImage> background;
  Ref<MButton> offerBg;
  Ref<MEntity> animationHolder;
  Ref<MImage> icon;
  Ref<MImage> glow;
  Ref<MImage> check;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MText> dayTxt;
  Ref<RewardDaily> reward;
  int day = 0;
};

/// Six days in a grid of three columns.
class PDailyRewards3x3 final : public AMPrefab<PDailyRewards3x3> {
 public:
  using AMPrefab::AMPrefab;

  /// From `dayStart` up to, not including, `dayEnd`; days the track does not have are left out.
  PDailyRewards3x3& SetSharedData(Ref<RewardsDaily> value, int start, int end);
  PDailyRewards3x3& AnimateClaimable();
  PDailyRewards3x3& ConvertToParticle();

  const std::vector<Ref<PDailyRewardSmall>>& Tiles() const { return dailyRewards; }

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  std::vector<Ref<PDailyRewardSmall>> dailyRewards;
  Ref<RewardsDaily> rewards;
  int dayStart = 0;
  int dayEnd = 0;
};

class PDailyRewards final : public AMPrefab<PDailyRewards>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PDailyRewards& SetSharedData(Ref<RewardsDaily> value);
  PDailyRewards& Close() override;
  PDailyRewards& AnimateClaimable();
  PDailyRewards& ResetScroll();

 private:
  void RenderPipeline() override;

  Ref<MImage> bg;
  Ref<MScrollView> scrollView;
  Ref<PDailyRewardsTitle> rewardsTitle;
  Ref<PDailyRewards3x3> rewards1To6;
  Ref<PDailyRewardBig> reward7;
  Ref<PDailyRewards3x3> rewards8To13;
  Ref<PDailyRewardBig> reward14;
  Ref<MButton> close;
  Ref<MText> closeTxt;
  Ref<RewardsDaily> rewards;
};

/// The main page's button, which jumps while a claim is possible.
class PDailyRewardsBtn final : public AMPrefab<PDailyRewardsBtn> {
 public:
  using AMPrefab::AMPrefab;

  /// Without a track, a tap opens the cache's.
  PDailyRewardsBtn& SetSharedData(Ref<RewardsDaily> value);
  /// Binds the button to the track that it was last given.
  PDailyRewardsBtn& Update();
  PDailyRewardsBtn& AnimateSpawn();
  PDailyRewardsBtn& AnimateHide();
  PDailyRewardsBtn& AnimationStart();
  PDailyRewardsBtn& AnimationEnd();
  PDailyRewardsBtn& Lock();
  PDailyRewardsBtn& Unlock();

 private:
  void RenderPipeline() override;

  Ref<MCanvas> positionRoot;
  Ref<MButton> dailyRewardsBtn;
  Ref<MImage> shadow;
  Ref<RewardsDaily> rewards;
};
