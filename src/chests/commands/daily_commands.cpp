#include "chests/commands/daily_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "chests/commands/opening_commands.h"
#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "chests/model/reward_daily.h"
#include "chests/views/chest_opening_screens.h"
#include "chests/views/daily_rewards.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "net/calls/chest_calls.h"
#include "net/calls/shop_calls.h"
#include "shop/views/currencies.h"

Routine PIPELINE_DAILY_REWARD_CLAIM::iPipeline() {
  const Ref<Player>& player = MDomainCache::player;
  if (dailyReward->isClaimed() || !dailyReward->isBeltCondition(player->getBelt()) || !dailyReward->isClaimable()) {
    claimable->AlreadyClaimed();
    co_return;
  }
  claimable->OnClaim();
  dailyReward->claim();
  // A tile keeps the entry that it was drawn for; after a reload the cache holds the server's copy of it, which a
  // fresh load would show as claimed too.
  cachedDay = Current();
  if (cachedDay) cachedDay->claim();
  MAudioPlayer::Play(CONSTANTS_SOUNDS::CLAIMREWARD);

  const auto use = New<SERVER_EVENT_DAILY_REWARD_USE>(dailyReward->getId());
  use->Execute();
  MCoroutine::Instance().Init(iClaim(use));

  const Ref<Reward> fixed = dailyReward->getReward();
  if (fixed && fixed->isChest()) {
    MCamera::Main()->DisableSwipe(false);
    SMainMenu::Instance().Hide();
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(8);
    pmsChest = New<PMSChestNew>(canvas);
    pmsChest->SetSharedData(New<Chest>(fixed->getType())).Render().SetName("ChestMiddleScreen");
    pmsChest->PlayChestWaitGlow();
    const auto grant = New<SERVER_EVENT_REDEEM_CLAIM_CHEST>(fixed->getType());
    grant->Execute();
    MCoroutine::Instance().Init(iOpenChest(grant));
  }
  MAnalyticsEvents::Instance().A_DailyReward(day);
  co_await NextFrame();
}

Routine PIPELINE_DAILY_REWARD_CLAIM::iClaim(Ref<SERVER_EVENT_DAILY_REWARD_USE> call) {
  // A request that gets no answer at all starts a reload, which stops this routine before the call finishes.
  const ScopeExit unanswered = PReconnect::IfStoppedByReload([self = Ref(*this)] { self->GiveTileBack(); });
  const bool answered = co_await call->Finished();
  if (answered) co_return onSuccess(call->ServerResponse().To<Reward>());
  // A refusal has shown the server's message and reloads; the tile must not stay claimed in the meantime.
  GiveTileBack();
}

void PIPELINE_DAILY_REWARD_CLAIM::onSuccess(const Ref<Reward>& reward) {
  MDomainAccess::Instance().addRewards({reward});
  if (reward->isValute() && SMainOverlay::IsBuilt()) {
    SMainOverlay::Instance().Currencies->Add(reward->getType(), reward->getCount(), true);
  }
  claimable->AfterClaim(reward);
}

Ref<RewardDaily> PIPELINE_DAILY_REWARD_CLAIM::Current() const {
  const Ref<RewardsDaily>& track = MDomainCache::myDailyRewards;
  const Ref<RewardDaily> current = track ? track->find(dailyReward->getId()) : nullptr;
  return current && current != dailyReward ? current : nullptr;
}

void PIPELINE_DAILY_REWARD_CLAIM::GiveTileBack() {
  dailyReward->unclaim();
  // Only what this claim marked: a reload since may have brought the server's own word on the day.
  if (cachedDay) cachedDay->unclaim();
  claimable->ClaimRefused();
  CloseWaitingChest();
}

Routine PIPELINE_DAILY_REWARD_CLAIM::iOpenChest(Ref<SERVER_EVENT_REDEEM_CLAIM_CHEST> call) {
  const ScopeExit unanswered = PReconnect::IfStoppedByReload([self = Ref(*this)] { self->CloseWaitingChest(); });
  const bool answered = co_await call->Finished();
  if (!answered) co_return CloseWaitingChest();
  onChestSuccess(call->ServerResponse().To<Chest>());
}

void PIPELINE_DAILY_REWARD_CLAIM::onChestSuccess(const Ref<Chest>& chest) {
  if (!pmsChest) return;
  pmsChest->StopChestWaitGlow().SpawnParticleEffects();
  pmsChest->EnableTapAndSetEvent(New<EVENT_CHEST_MS_GET_REWARD_DAILY>(pmsChest, chest, nullptr));
  // The server has granted the chest, so its prizes are real: a claim that fails later leaves it to be opened.
  pmsChest = nullptr;
}

void PIPELINE_DAILY_REWARD_CLAIM::CloseWaitingChest() {
  // The waiting chest has nothing to open: the daily screen beneath comes back.
  if (!pmsChest) return;
  pmsChest->DestroyStage();
  pmsChest = nullptr;
  MCamera::Main()->ToOrthographicFULLStay();
}

void EVENT_DAILY_REWARDS_SHOW::ScriptedEvent() {
  const Ref<RewardsDaily> track = rewards ? rewards : MDomainCache::myDailyRewards;
  if (!dailyRewards) {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(5).AddRaycaster();
    dailyRewards = New<PDailyRewards>(canvas);
    dailyRewards->SetSharedData(track).Render().SetName("DailyRewards");
  } else {
    dailyRewards->SetSharedData(track).Show().AnimateClaimable().ResetScroll();
  }
  SMainMenu::Instance().Hide();
  SMainOverlay::Instance().HideNavbar();
  LockCurrencyBar(true);
  MCamera::Main()->DisableSwipe(true);
  HoldSwipeWhileShown(dailyRewards->Root());
  SStaticObjects::Instance().HideMask();
}

Routine PIPELINE_FOCUS_DAILY_REWARDS_ON_START_OR_AFTER_BELT::iPipeline() {
  const Ref<RewardsDaily> track = dailyRewards ? dailyRewards : MDomainCache::myDailyRewards;
  const bool claimable = track && track->canClaimAtLeastOne(MDomainCache::player->getBelt());
  if (isHidden) co_return;
  if (!button) {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->AddRaycaster().OverrideSorting(1);
    button = New<PDailyRewardsBtn>(canvas);
    button->SetSharedData(dailyRewards).Render().SetName("DailyRewardsBtn");
  }
  button->Lock();
  if (claimable) {
    button->AnimateSpawn();
    co_await WaitSeconds(0.5f);
    if (button) button->AnimationStart().Unlock();
    isHidden = false;
  } else {
    button->AnimateHide();
    isHidden = true;
  }
}
