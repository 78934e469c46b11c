#include "chests/commands/opening_commands.h"

#include <algorithm>

#include "app/navigation/menu_pages.h"
#include "app/navigation/swipe_controller.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "chests/commands/cooldown_chest_commands.h"
#include "chests/model/chest.h"
#include "chests/model/cooldown_chests.h"
#include "chests/model/my_chests.h"
#include "chests/model/reward.h"
#include "chests/views/chest_opening_screens.h"
#include "chests/views/chest_slots.h"
#include "chests/views/key_bar.h"
#include "chests/views/reward_cards.h"
#include "domain/constants/constants.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player_prefs.h"
#include "fight/flow/versus_screen.h"
#include "fight/presentation/fight_scene.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/events/animation_condition.h"
#include "net/calls/chest_calls.h"
#include "net/loaders/collection_loaders.h"
#include "progression/views/active_stories.h"
#include "shop/elixirs/elixir_offer.h"
#include "shop/elixirs/offer_commands.h"
#include "shop/model/elixir.h"
#include "shop/shop_scene.h"
#include "shop/views/currencies.h"
#include "shop/views/page/shop_page.h"
#include "tutorial/guide/sequence.h"

namespace {

constexpr float kChestZoom = -5400;
constexpr float kChestFarClip = 6000;
constexpr float kRevealLock = 0.4f;
/// The rows that a free or medal chest empties when it starts its cooldown again.
constexpr int kRestartedRows = 2;

void ToChestCamera(bool keepPlace) {
  MCamera& camera = *MCamera::Main();
  camera.ToPerspective().SetFarClip(kChestFarClip);
  if (keepPlace) {
    camera.SetZoomStay(kChestZoom);
  } else {
    camera.SetZoom(kChestZoom);
  }
}

RewardList EmptyRows(const ChestBase& chest) {
  // A chest of fewer rows restarts those that it has.
  return RewardList(std::size_t(std::clamp(chest.getSlotSize(), 0, kRestartedRows)), nullptr);
}

void RedrawSlotRow() {
  if (!SMainMenu::IsBuilt()) return;
  SMainMenu::Instance().ActiveChests->SetSharedData(MDomainCache::myChests).Update();
}

/// After a reload the cache holds the server's queues, which the opened chest may or may not still be in.
Routine iFetchQueues() {
  const auto queues = New<SERVER_EVENT_GET_MY_CHESTS>();
  const bool fetched = co_await queues->Run();
  if (fetched) RedrawSlotRow();
}

}  // namespace

void LockCurrencyBar(bool locked) {
  if (!SMainOverlay::IsBuilt() || !SMainOverlay::Instance().Currencies) return;
  const Ref<MCanvas> bar = SMainOverlay::Instance().Currencies->RootCanvas();
  if (locked) {
    bar->DisableRaycaster();
  } else {
    bar->EnableRaycaster();
  }
}

namespace {

bool IsShown(const Ref<MEntity>& screenRoot) { return screenRoot && screenRoot->IsActive(); }

Routine iHoldSwipe(Ref<MEntity> screenRoot) {
  const ScopeExit again = PReconnect::IfStoppedByReload([screenRoot] {
    if (!IsShown(screenRoot)) return;
    // Swiping settles the camera on its own page a moment later, which need not be the screen's: so the screen's page
    // becomes the camera's.
    MCamera::Main()->DisableSwipe(false);
    SwipeController::KeepToPage(screenRoot->GetPosition().x);
    HoldSwipeWhileShown(screenRoot);
  });
  co_await WaitUntil([&] { return !IsShown(screenRoot); });
}

}  // namespace

void HoldSwipeWhileShown(Ref<MEntity> screenRoot) { MCoroutine::Instance().Init(iHoldSwipe(std::move(screenRoot))); }

namespace {

/// Whether the shop's page is up, with no bout or versus screen over the world.
bool ShopPageIsUp() {
  const bool onStage = (SFight::IsBuilt() && SFight::Instance().IsActive()) ||
                       (SLoadingScreen::IsBuilt() && SLoadingScreen::Instance().IsActive());
  return !onStage && SShop::IsBuilt() && SShop::Instance().IsActive();
}

/// The screen over the hidden shop, its chest waiting for the server's.
Ref<PMSChestNew> ShowWaitingChest(const Ref<Chest>& displayChest) {
  const Ref<PMSChestNew> screen = New<PMSChestNew>(MFactory::NULL_WORLD(nullptr)->OverrideSorting(8));
  screen->SetSharedData(displayChest).Render().SetName("ChestMiddleScreen").SetPosition(kShopPageX, 0);
  SShop::Instance().Hide();
  SMainOverlay::Instance().HideNavbar();
  LockCurrencyBar(true);
  MCamera::Main()->DisableSwipe(false);
  // The screen stands on the shop page, so the camera settles there even if a glide to another page was under way.
  SwipeController::KeepToPage(kShopPageX);
  screen->PlayChestWaitGlow();
  return screen;
}

void ArmChest(PMSChestNew& screen, const Ref<Chest>& realChest) {
  screen.StopChestWaitGlow().SpawnParticleEffects().EnableTapAndSetEvent(nullptr, realChest);
}

void ShowGrantedChest(const Ref<Chest>& displayChest, const Ref<Chest>& realChest) {
  // The answer is in already, so the waiting phase ends at once.
  ArmChest(*ShowWaitingChest(displayChest), realChest);
}

Routine iWhenShopPageIsUp(std::function<void()> show) {
  // What waits here is the server's already, and a reload brings back no screen for it: the wait begins again.
  const ScopeExit again = PReconnect::IfStoppedByReload([show] { WhenShopPageIsUp(show); });
  co_await WaitUntil([] { return ShopPageIsUp(); });
  show();
}

}  // namespace

void WhenShopPageIsUp(std::function<void()> show) {
  if (ShopPageIsUp()) return show();
  MCoroutine::Instance().Init(iWhenShopPageIsUp(std::move(show)));
}

void OpenGrantedChest(const Ref<Chest>& displayChest, const Ref<Chest>& realChest) {
  // An answer that comes once the player has gone on to a bout, or to another chest's screen, would take the camera
  // from the stage to the shop's page and give him the menus' paging in the middle of the bout: the chest waits.
  WhenShopPageIsUp([displayChest, realChest] { ShowGrantedChest(displayChest, realChest); });
}

WaitingChest::WaitingChest(Ref<Chest> display) : displayChest(std::move(display)) {
  if (ShopPageIsUp()) screen = ShowWaitingChest(displayChest);
}

WaitingChest::~WaitingChest() {
  // A screen left to wait for a call that failed or was stopped would hold the player on it for good.
  if (!screen) return;
  const bool shown = IsShown(screen->Root());
  screen->DestroyStage();
  if (shown && SShop::IsBuilt() && SMainOverlay::IsBuilt()) {
    SShop::Instance().Show();
    SMainOverlay::Instance().ShowNavbar();
    LockCurrencyBar(false);
    MCamera::Main()->EnableSwipe();
  }
  // The request may have reached the server before a reload cut it off; the chest is then in the bought queue.
  const ScopeExit granted = PReconnect::IfStoppedByReload(ReopenLeftChest);
}

void WaitingChest::Open(const Ref<Chest>& realChest) {
  if (screen && IsShown(screen->Root())) {
    ArmChest(*std::exchange(screen, nullptr), realChest);
  } else {
    OpenGrantedChest(displayChest, realChest);
  }
}

namespace {

/// The first row that still holds a prize; the size when none does.
int FirstRowToTake(const ChestBase& chest) {
  for (int row = 0; row < chest.getSlotSize(); ++row) {
    if (chest.getSlot(row)) return row;
  }
  return chest.getSlotSize();
}

}  // namespace

void ReopenLeftChest() {
  // Nothing else shows the queue of bought chests, so a chest left there half open would never be opened.
  const Ref<Chest> left = MDomainCache::myChests->findChest(CONSTANTS::BOUGHT_CHEST_ID);
  if (!left) return;
  const int first = FirstRowToTake(*left);
  if (first == left->getSlotSize()) return;
  // The rows before it were credited and confirmed before the game was left, so the taps go on from there.
  left->setTap(first);
  OpenGrantedChest(New<Chest>(left->getType()), left);
}

void EVENT_CHEST_OPEN_END::ScriptedEvent() {
  chest->openChest();
  MAudioPlayer::Play(CONSTANTS_SOUNDS::CHESTOPEN, 1, false, 1);
  const Ref<PMSChestReward> screen = New<PMSChestReward>(MFactory::NULL_WORLD(nullptr));
  screen->SetScriptedEvent(serverCallEvent).SetSharedData(chest, false).Render().SetName("ChestMiddleScreen");
  SMainMenu::Instance().Hide();
  SMainOverlay::Instance().HideNavbar();
  LockCurrencyBar(true);
  // The screen stands on the main page, so the camera settles there even if a glide to another page was under way.
  MCamera::Main()->DisableSwipe(true);
}

AChestTapLoop::AChestTapLoop(Ref<IMChestStage> stageOf, Ref<ChestBase> opened, Ref<AmServerCallEvent> waitFor,
                             Ref<AnimationCondition> shared)
    : stage(std::move(stageOf)),
      chest(std::move(opened)),
      eventToWait(std::move(waitFor)),
      condition(std::move(shared)),
      origin(MDomainCache::myChests) {}

void AChestTapLoop::BuildRewards(int order) {
  HoldSwipeWhileShown(stage->StageRoot());
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(stage->StageRoot())->OverrideSorting(order).SetName("Rewards");
  chestRewards = New<PChestRewards>(canvas);
  chestRewards->SetSharedData(chest).Render().Populate();
}

void AChestTapLoop::ScriptedEvent() {
  // While a reroll is under way the card on show is about to change, so the tap is ignored.
  if (chestRewards->IsRerolling()) return;
  BeforeTap();
  const int n = chest->getSlotSize();
  const int t = chest->getCurrentTap();
  if (t == n) MAudioPlayer::Play(CONSTANTS_SOUNDS::CHESTSLOTLAST);
  if (t >= 1 && t <= n) TakeReward(t - 1);
  if (t == 0) condition->Condition = true;
  if (t < n) {
    stage->OnTap(condition);
    chestRewards->GetReward();
    OfferReroll(t);
  }
  if (t == n) Summary();
  if (t >= n + 1) Close();
  chest->increaseTap();
}

void AChestTapLoop::TakeReward(int row) {
  const Ref<Reward> reward = chest->getSlot(row);
  if (reward) MDomainAccess::Instance().addRewards({reward});
  if (ClearsParticleCorrection()) Reward::acceptedParticle();
  // An offer still up for the row just taken can no longer be kept.
  if (PElixirOffer::Exists() && !Elixir::UsedOrExpired) PElixirOffer::Instance().Withdraw();
  MCoroutine::Instance().Init(iUnlockChestSlot(chest, row, reward, condition));
}

Routine AChestTapLoop::iUnlockChestSlot(Ref<ChestBase> chest, int row, Ref<Reward> reward,
                                        Ref<AnimationCondition> condition) {
  New<SERVER_EVENT_CHEST_ACCEPT_ITEM>(chest, row, reward)->Execute();
  // The screen's pace is the chest's animation, not the server's answer.
  condition->Condition = true;
  co_await NextFrame();
}

void AChestTapLoop::Summary() {
  stage->DisableBurstParticle();
  stage->MoveChestUp();
  chestRewards->ShowWhatIGot();
  stage->EnableTap();
}

void AChestTapLoop::RestartOrRemove(bool redrawCooldownSlots) {
  if (chest->isMedal()) {
    chest.To<ChestMedal>()->restartMedalChest("", EmptyRows(*chest));
    New<SERVER_EVENT_MEDAL_REFRESH>()->Execute();
    if (redrawCooldownSlots) RedrawMedalChestSlot();
  } else if (chest->isFree()) {
    chest.To<ChestFree>()->restartFreeChest("", EmptyRows(*chest));
    New<SERVER_EVENT_FREE_REFRESH>()->Execute();
    if (redrawCooldownSlots) RedrawFreeChestSlot();
  } else if (origin == MDomainCache::myChests) {
    origin->removeChest(chest->getSlotId());
    RedrawSlotRow();
  } else {
    // A reload replaced the queues meanwhile; removing the first chest of the new ones could take another.
    MCoroutine::Instance().Init(iFetchQueues());
  }
}

Ref<AnimationCondition> EVENT_CHEST_MS_GET_REWARD::animationCondition() {
  static const Ref<AnimationCondition> shared = New<AnimationCondition>();
  return shared;
}

EVENT_CHEST_MS_GET_REWARD::EVENT_CHEST_MS_GET_REWARD(Ref<PMSChestReward> chestRewardMS, Ref<ChestBase> opened,
                                                     Ref<AmServerCallEvent> waitFor, bool tutorial)
    : AChestTapLoop(chestRewardMS, std::move(opened), std::move(waitFor), animationCondition()),
      isTutorialChest(tutorial),
      cameraPos(MCamera::Main()->GetCameraPosition()) {
  ToChestCamera(false);
  BuildRewards(2);
}

void EVENT_CHEST_MS_GET_REWARD::OfferReroll(int row) {
  const Ref<Reward> reward = chest->getSlot(row);
  if (!reward || reward->getName().empty() || reward->getType().empty()) return;
  New<EVENT_ELIXIR_MAKE_OFFER_REROLL>(chestRewards, chest, chest->getId(), row)->Execute();
}

void EVENT_CHEST_MS_GET_REWARD::Summary() {
  stage->DisableBurstParticle();
  stage->MoveChestUp();
  stage->HideLoading();
  chestRewards->ShowWhatIGot();
  if (PElixirOffer::Exists()) {
    PElixirOffer& offer = PElixirOffer::Instance();
    if (offer.IsTimerRunning()) offer.StopTimer();
    if (!Elixir::UsedOrExpired) offer.LockAndHide();
  }
  stage->EnableTap();
}

void EVENT_CHEST_MS_GET_REWARD::Close() {
  RestartOrRemove(false);
  stage->DestroyStage();
  SMainMenu::Instance().Show();
  SStaticObjects::Instance().Show();
  SMainOverlay::Instance().ShowNavbar();
  LockCurrencyBar(false);
  MCamera::Main()->EnableSwipe();
  MCamera::Main()->ToOrthographicFULL().SetPosition(cameraPos);
  // The free chest put the lesson's mask away; a lesson chest still waiting gets its hand back from its slot.
  if (chest->isFree() && !MDomainCache::myChests->noTutorialChests()) RedrawSlotRow();
  if (isTutorialChest) {
    MPlayerPrefs::Instance().SetTutorialPhase("2");
    New<PIPELINE_TUTORIAL_SEQUENCE>()->Execute();
  }
}

Ref<AnimationCondition> EVENT_CHEST_MS_GET_REWARD_NEW::Condition() {
  static const Ref<AnimationCondition> shared = New<AnimationCondition>();
  return shared;
}

EVENT_CHEST_MS_GET_REWARD_NEW::EVENT_CHEST_MS_GET_REWARD_NEW(Ref<PMSChestNew> pmsChest, Ref<ChestBase> opened,
                                                             Ref<AmServerCallEvent> waitFor)
    : AChestTapLoop(pmsChest, std::move(opened), std::move(waitFor), Condition()) {
  ToChestCamera(true);
  BuildRewards(10);
}

void EVENT_CHEST_MS_GET_REWARD_NEW::BeforeTap() {
  MCamera& camera = *MCamera::Main();
  const Vec3 at = camera.GetCameraPosition();
  if (at.x != kShopPageX) camera.SetPosition(Vec3{kShopPageX, at.y, at.z});
}

void EVENT_CHEST_MS_GET_REWARD_NEW::Close() {
  RestartOrRemove(true);
  stage->DestroyStage();
  SShop::Instance().Show();
  SShop::Instance().ShopNew->TryToRefreshSPAfterChest();
  SMainOverlay::Instance().ShowNavbar();
  LockCurrencyBar(false);
  if (SMainMenu::IsBuilt()) {
    SMainMenu::Instance().ActiveStories->UpdateTimers();
    SMainMenu::Instance().KeysBar->SetSharedData(MDomainCache::player).Update();
  }
  MCamera::Main()->ToOrthographicFULLStay();
  MCamera::Main()->EnableSwipe();
}

Ref<AnimationCondition> EVENT_CHEST_MS_GET_REWARD_DAILY::Condition() {
  static const Ref<AnimationCondition> shared = New<AnimationCondition>();
  return shared;
}

EVENT_CHEST_MS_GET_REWARD_DAILY::EVENT_CHEST_MS_GET_REWARD_DAILY(Ref<PMSChestNew> pmsChest, Ref<ChestBase> opened,
                                                                 Ref<AmServerCallEvent> waitFor)
    : AChestTapLoop(pmsChest, std::move(opened), std::move(waitFor), Condition()) {
  ToChestCamera(true);
  BuildRewards(10);
}

void EVENT_CHEST_MS_GET_REWARD_DAILY::Close() {
  RestartOrRemove(true);
  stage->DestroyStage();
  MCamera::Main()->ToOrthographicFULLStay();
}
