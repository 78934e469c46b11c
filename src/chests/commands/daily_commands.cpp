#include "chests/commands/daily_commands.h"

#include "app/analytics/analytics_events.h"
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
  const bool answered = co_await call->Finished();
  if (answered) co_return onSuccess(call->ServerResponse().To<Reward>());
  // A refusal has shown the server's message and reloads; the tile must not stay claimed in the meantime.
  dailyReward->unclaim();
  claimable->ClaimRefused();
  CloseWaitingChest();
}

void PIPELINE_DAILY_REWARD_CLAIM::onSuccess(const Ref<Reward>& reward) {
  MDomainAccess::Instance().addRewards({reward});
  if (reward->isValute() && SMainOverlay::IsBuilt()) {
    SMainOverlay::Instance().Currencies->Add(reward->getType(), reward->getCount(), true);
  }
  claimable->AfterClaim(reward);
}

Routine PIPELINE_DAILY_REWARD_CLAIM::iOpenChest(Ref<SERVER_EVENT_REDEEM_CLAIM_CHEST> call) {
  const bool answered = co_await call->Finished();
  if (!answered) co_return CloseWaitingChest();
  const Ref<Chest> chest = call->ServerResponse().To<Chest>();
  if (!pmsChest) co_return;
  pmsChest->StopChestWaitGlow().SpawnParticleEffects();
  pmsChest->EnableTapAndSetEvent(New<EVENT_CHEST_MS_GET_REWARD_DAILY>(pmsChest, chest, nullptr));
}

void PIPELINE_DAILY_REWARD_CLAIM::CloseWaitingChest() {
  // The waiting chest has nothing to open: the daily screen beneath comes back.
  if (!pmsChest) return;
  pmsChest->DestroyStage();
  pmsChest = nullptr;
  MCamera::Main()->ToOrthographicFULLStay();
}

void EVENT_DAILY_REWARDS_SHOW::ScriptedEvent() {
  if (!dailyRewards) {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(5).AddRaycaster();
    dailyRewards = New<PDailyRewards>(canvas);
    dailyRewards->SetSharedData(rewards).Render().SetName("DailyRewards");
  } else {
    dailyRewards->SetSharedData(rewards).Show().AnimateClaimable().ResetScroll();
  }
  SMainMenu::Instance().Hide();
  SMainOverlay::Instance().HideNavbar();
  LockCurrencyBar(true);
  MCamera::Main()->DisableSwipe(true);
  HoldSwipeWhileShown(dailyRewards->Root());
  SStaticObjects::Instance().HideMask();
}

Routine PIPELINE_FOCUS_DAILY_REWARDS_ON_START_OR_AFTER_BELT::iPipeline() {
  const bool claimable = dailyRewards && dailyRewards->canClaimAtLeastOne(MDomainCache::player->getBelt());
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
