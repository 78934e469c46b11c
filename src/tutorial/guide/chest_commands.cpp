/*
 * Carries out the guide's chest steps as scriptable events that point a hand, change what a tap on
 * a slot does, or wait for chests to be gone. The tutorial chest does its work at once; the boss
 * chest and the diamonds step go on in coroutines. The medal chest is split in two: the first
 * event raises the mask and puts the second on the slot, and that one pays and clears up. The
 * diamonds step is a chain of three coroutines sharing one step, mask and canvas, each starting
 * the next as its last act.
 */
#include "tutorial/guide/chest_commands.h"

#include "app/navigation/nav_bar.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "chests/commands/tutorial_unlock_commands.h"
#include "chests/model/chest.h"
#include "chests/model/constants_chests.h"
#include "chests/model/cooldown_chests.h"
#include "chests/model/my_chests.h"
#include "chests/views/chest_opening_screens.h"
#include "chests/views/chest_slots.h"
#include "chests/views/cooldown_chest_slots.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/entities/canvas.h"
#include "framework/entities/factory.h"
#include "framework/events/coroutine.h"
#include "framework/widgets/popups/middle_screen_commands.h"
#include "host/scene/frame_time.h"
#include "progression/views/active_stories.h"
#include "shop/views/currencies.h"
#include "tutorial/guide/mask.h"
#include "tutorial/guide/sequence.h"
#include "tutorial/model/tutorial_step.h"

namespace {

constexpr int kDiamondsMaskOrder = 8;
constexpr int kMedalChestMaskOrder = 8;

// The built test comes first, so the instance is not asked for while there is no menu scene.
bool MainMenuIsActive() { return SMainMenu::IsBuilt() && SMainMenu::Instance().IsActive(); }

// Checks nothing itself, so the main menu must be built before a call.
PActiveStories& Stories() { return *SMainMenu::Instance().ActiveStories; }

}  // namespace

// The tutorial chest.

void EVENT_TUTORIAL_CHEST::ScriptedEvent() {
  const Ref<MyChests>& queues = MDomainCache::myChests;
  // With two or more chests queued and a first one that is not legendary, only slot "0" gets the
  // hand. For example, with two such chests the one in slot "2" stops here, while a lone chest
  // goes on from whatever slot it is in.
  if (queues->size() >= 2 && queues->getFirst()->getType() != CONSTANTS_CHESTS::LEGENDARY &&
      chest->getSlotId() != "0") {
    return;
  }
  const Player& player = *MDomainCache::player;
  const bool canPay =
      player.hasMoney(chest->returnUnlockAmount(), "diamond") || player.hasMoney(chest->returnUnlockAmountKey(), "key");
  // Either currency is enough. Leaving before the mask is made means a player who can pay with
  // neither is not left with FIGHT locked.
  if (!canPay) return;
  SStaticObjects& overlays = SStaticObjects::Instance();
  overlays.CreateMask(0);
  if (!overlays.Mask) return;
  // The mask may still stand over the dojo after a lesson there, which would put the hand off the page.
  overlays.Mask->SetPosition(0, 0).BlankMaskSize(0, 0).SpawnChestHandAtChest(chest->getSlotId());
  // A reload redraws the slots behind a chest's opening screen too, whose camera is not the menus' one: the hand would
  // point through the screen. The screen's end gives the mask back to the guide.
  if (!MCamera::Main()->IsOrtographic()) overlays.Mask->Hide();
  // Both calls also run when the mask was just hidden, so the lock and the tap are ready once it
  // shows again.
  Stories().LockFightTut();
  chestSlot->AddScriptedEvent(New<EVENT_CHEST_BEGIN_TUTORIAL>(chestSlot, chest, nullptr));
}

float EVENT_TUTORIAL_CHEST::getPositionBySlot() const {
  const std::string& slot = chest->getSlotId();
  if (slot == "0") return -257;
  if (slot == "1") return 12;
  if (slot == "2") return 258;
  return slot == "3" ? 516 : 0;
}

Routine EVENT_TUTORIAL_CHEST::iOverrideChestLayer() {
  co_await WaitSeconds(0.5f);
  chestSlot->OverrideChestUIElements(5);
}

// The medal chest.

void EVENT_TUTORIAL_MEDAL_CHEST::ScriptedEvent() {
  SStaticObjects& overlays = SStaticObjects::Instance();
  // A standing mask ends the event here, so running it again meanwhile does not add a second
  // opening event to the slot.
  if (overlays.Mask) return;
  overlays.CreateMask(kMedalChestMaskOrder);
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
  MCoroutine::Instance().Init(iLiftTheButton());
  pChestSlot->AddScriptedEvent(New<EVENT_TUTORIAL_MEDAL_CHEST_OPEN_END>(pChestSlot, chest));
}

Routine EVENT_TUTORIAL_MEDAL_CHEST::iLiftTheButton() {
  co_await WaitSeconds(0.5f);
  // The opening event takes these 5 layers back with -5, so the two numbers must change together.
  pChestSlot->OverrideChestUIElements(5);
}

void EVENT_TUTORIAL_MEDAL_CHEST_OPEN_END::ScriptedEvent() {
  MDomainCache::player->consumeMedalsForMedalChest(chest->getMedalBorder());
  chestSlot->OverrideChestUIElements(-5);
  SStaticObjects::Instance().DestroyMask();
  MAudioPlayer::Play(CONSTANTS_SOUNDS::CHESTOPEN);
  New<PIPELINE_TUTORIAL_SEQUENCE>()->Execute();
  // Written after the guide is executed, so "2" replaces any phase stored during that call.
  MPlayerPrefs::Instance().SetTutorialPhase("2");
}

Ref<AMScriptableEvent> EVENT_TUTORIAL_MEDAL_CHEST_OPEN_END::SetNext() {
  const Ref<PMSChestReward> screen = New<PMSChestReward>(MFactory::NULL_WORLD(nullptr));
  return New<EVENT_MIDDLESCREEN_OPEN>(screen, chest, true);
}

// The boss chest.

void EVENT_TUTORIAL_BOSS_CHEST::ScriptedEvent() { MCoroutine::Instance().Init(iBossChest()); }

Routine EVENT_TUTORIAL_BOSS_CHEST::iBossChest() {
  co_await WaitSeconds(0.2f);
  if (SMainMenu::IsBuilt()) SMainMenu::Instance().ActiveChests->TutorialBossChestEvent();
  // Ordinary chests count too: the guide resumes only when the whole queue is empty, at once if it
  // already is.
  co_await WaitUntil([] { return MDomainCache::myChests->isEmpty(); });
  New<PIPELINE_TUTORIAL_SEQUENCE>()->Execute();
}

void EVENT_TUTORIAL_DIAMONDS::ScriptedEvent() { MCoroutine::Instance().Init(iWaitForTheStories()); }

Routine EVENT_TUTORIAL_DIAMONDS::iWaitForTheStories() {
  tutorialStep->setCurrentPhase(1);
  // The stories are reached through the main menu, so nothing may touch them before this wait
  // ends.
  co_await WaitUntil([] { return MainMenuIsActive(); });
  Stories().ExecuteTutorialStoryOne();
  co_await WaitUntil([] {
    const bool nothingToOpen = MDomainCache::myChests->noTutorialChests() &&
                               !MDomainCache::myMedalChests->canGetAndOpenMedalChest() && MainMenuIsActive();
    // An empty queue is enough by itself, even with a medal chest ready. Otherwise, say with two
    // ordinary chests left, the menu must be active and no medal chest openable.
    return MDomainCache::myChests->isEmpty() || nothingToOpen;
  });
  MCoroutine::Instance().Init(iPointAtTheSecondStory());
}

Routine EVENT_TUTORIAL_DIAMONDS::iPointAtTheSecondStory() {
  // A canvas handed to the constructor is kept along with its mask, so whoever passes one must
  // pass both: the mask is used below without a check.
  if (!canvas) {
    canvas = MFactory::NULL_WORLD(nullptr)->AddRaycaster();
    canvas->AddCanvasGroup(0).FadeInCanvas().OverrideSorting(kDiamondsMaskOrder);
    mask = New<PMask>(canvas)->Render().SetName("MASK");
    mask->SetImage("Default_Sprite");
  }
  MCamera::Main()->DisableSwipe(/*toZero=*/true);
  Stories().ExecuteTutorialStoryTwo();
  mask->LoopHand(40, 16, 25, false);
  co_await WaitSeconds(1);
  host::time::SetScale(0);
  host::time::SetScale(1);
  MCoroutine::Instance().Init(iGiveTheMenuBack());
}

Routine EVENT_TUTORIAL_DIAMONDS::iGiveTheMenuBack() {
  tutorialStep->setCurrentPhase(2);
  mask->LoopHand(14, -48, 105, false);
  co_await NextFrame();
  MEntity::Destroy(canvas);
  tutorialStep->complete();
  SMainOverlay::Instance().NavBar->EnableBar();
  SMainOverlay::Instance().Currencies->EnableCurrencies();
  // Undoes the swipe lock set when the hand went to the second story; without it the player could
  // not swipe between pages.
  MCamera::Main()->EnableSwipe();
}
