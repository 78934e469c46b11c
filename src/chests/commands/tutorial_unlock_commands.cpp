/*
 * Carries a slot chest through the guided lesson, from the tap to the opening screen. A finished
 * or opened chest goes straight there, while any other first gets the unlocker popup. Paying
 * debits the player and marks the chest locally, then sends the server call, which is handed on to
 * the opening screen. A payment that the player cannot afford ends the chain before anything is
 * debited or sent. The lesson's mask and hand follow along, so each step also moves, hides or
 * removes them.
 */
#include "chests/commands/tutorial_unlock_commands.h"

#include <string>

#include "app/analytics/analytics_events.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "chests/commands/opening_commands.h"
#include "chests/model/chest.h"
#include "chests/views/chest_opening_screens.h"
#include "chests/views/chest_slots.h"
#include "chests/views/chest_unlocker.h"
#include "chests/views/key_bar.h"
#include "domain/constants/constants_sounds.h"
#include "domain/constants/constants_valute.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/debug.h"
#include "framework/entities/camera.h"
#include "framework/hooks.h"
#include "framework/widgets/popups/screen_message.h"
#include "net/calls/chest_calls.h"
#include "shop/views/currencies.h"
#include "tutorial/guide/mask.h"

namespace {

constexpr int kTutorialUnlockerOrder = 10;

// Empty until the main menu is built, so callers test it before redrawing.
Ref<PKeyBar> KeyBar() { return SMainMenu::IsBuilt() ? SMainMenu::Instance().KeysBar : nullptr; }

const Ref<PMask>& LessonMask() { return SStaticObjects::Instance().Mask; }

}  // namespace

void EVENT_CHEST_BEGIN_TUTORIAL::ScriptedEvent() {
  if (chest->isFinished() || chest->isOpened()) {
    New<EVENT_CHEST_OPEN_END_TUTORIAL>(chestSlot, chest, eventToWait)->Execute();
  } else {
    New<EVENT_CHEST_OFFER_OPEN_TUTORIAL>(chestSlot, chest)->Execute();
  }
}

void EVENT_CHEST_OFFER_OPEN_TUTORIAL::ScriptedEvent() {
  // An unlocker that still exists is given the new chest and shown again instead of being built
  // twice.
  if (chestUnlocker) {
    chestUnlocker->SetSharedData(chest).Update();
    chestUnlocker->Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(kTutorialUnlockerOrder).AddRaycaster();
    chestUnlocker = New<PChestUnlocker>(canvas);
    chestUnlocker->SetSharedData(chest).Render().SetName("ChestUnlocker").SetPosition(0, 0);
    // Unlike the plain popup, the first show plays the entry too.
    chestUnlocker->Update();
  }
  if (const Ref<PMask>& mask = LessonMask()) mask->MoveHandToBoxInstant();
  // Done on both paths, so that a reused popup is tied to the slot of this offer.
  chestUnlocker->SetTutorialEvents(chestSlot);
}

void EVENT_CHEST_OFFER_OPEN_TUTORIAL::DestroyUnlocker() {
  if (!chestUnlocker) return;
  chestUnlocker->Destroy();
  // Without clearing the handle, the next offer would take the reuse branch with a destroyed
  // popup.
  chestUnlocker = nullptr;
}

void EVENT_CHEST_EARLY_OPEN_TUTORIAL::ScriptedEvent() {
  // The popup goes before the payment is tried, so it is gone after a refusal too.
  chestUnlocker->Hide();
  if (!(keys ? PayWithKeys() : PayWithDiamonds())) {
    // Read by SetNext, which then returns no follow-up, so the chest stays closed.
    dontRun = true;
    return;
  }
  // Kept in a field because SetNext passes this same call to the opening screen.
  earlyChestOpen = New<SERVER_EVENT_CHEST_EARLY_OPEN>(chest->getSlotId(), true, keys);
  earlyChestOpen->Execute();
}

bool EVENT_CHEST_EARLY_OPEN_TUTORIAL::PayWithKeys() {
  const int cost = chest->returnUnlockAmountKey();
  Player& player = *MDomainCache::player;
  // The check comes before any change: with 2 keys against a cost of 3, the message appears, the
  // hand is put back and the chest is untouched.
  if (!player.hasMoney(cost, CONSTANTS_VALUTE::KEY)) {
    FrameworkHooks::screenMessage()->ShowMessage(TranslationDefaults::msgNotEnoughKeysToUnlock, 50, 15, -327);
    if (const Ref<PMask>& mask = LessonMask()) mask->SpawnChestHandAtChest("0");
    return false;
  }
  MAnalyticsEvents::Instance().A_ChestOpened(chest, CONSTANTS_VALUTE::KEY);
  // The debit itself starts the keys' regeneration again.
  player.takeMoney(cost, CONSTANTS_VALUTE::KEY);
  if (const Ref<PKeyBar> bar = KeyBar()) bar->Update();
  // With both marks set, a later tap on this chest skips the offer and the payment.
  chest->setFinished(true);
  chest->openChest();
  return true;
}

bool EVENT_CHEST_EARLY_OPEN_TUTORIAL::PayWithDiamonds() {
  const int cost = chest->returnUnlockAmount();
  Player& player = *MDomainCache::player;
  if (!player.hasMoney(cost, CONSTANTS_VALUTE::DIAMOND)) {
    FrameworkHooks::screenMessage()->ShowMessage(TranslationDefaults::msgNotEnoughDiamondsToUnlock, 50, 0, 0);
    return false;
  }
  MAnalyticsEvents::Instance().A_ChestOpened(chest, CONSTANTS_VALUTE::DIAMOND);
  player.takeMoney(cost, CONSTANTS_VALUTE::DIAMOND);
  // The currency bar is told the amount taken, whereas the key bar is simply updated.
  SMainOverlay::Instance().Currencies->Take(CONSTANTS_VALUTE::DIAMOND, cost, true);
  chest->setFinished(true);
  chest->openChest();
  SStaticObjects::Instance().DestroyMask();
  return true;
}

Ref<AMScriptableEvent> EVENT_CHEST_EARLY_OPEN_TUTORIAL::SetNext() {
  MDebug::Log("dont run: " + std::string(dontRun ? "true" : "false"));
  if (dontRun) return nullptr;
  return New<EVENT_CHEST_OPEN_END_TUTORIAL>(chestSlot, chest, earlyChestOpen);
}

void EVENT_CHEST_OPEN_END_TUTORIAL::ScriptedEvent() {
  // A chest just paid for is already opened here; one that arrived merely finished is opened by
  // this call.
  chest->openChest();
  SStaticObjects::Instance().HideMask();
  MAudioPlayer::Play(CONSTANTS_SOUNDS::CHESTOPEN, 1, false, 1);
  const Ref<PMSChestReward> screen = New<PMSChestReward>(MFactory::NULL_WORLD(nullptr));
  screen->SetScriptedEvent(eventToWait).SetSharedData(chest, true).Render().SetName("ChestMiddleScreen");
  // The menu, navbar, currency bar and swiping stay off until EVENT_CHEST_MS_GET_REWARD closes the
  // screen and restores them.
  SMainMenu::Instance().Hide();
  SMainOverlay::Instance().HideNavbar();
  LockCurrencyBar(true);
  MCamera::Main()->DisableSwipe(true);
  if (chestSlot) chestSlot->DisableOverride();
}

void EVENT_CHEST_START_OPENING_TUTORIAL::ScriptedEvent() {
  chest->startChestChanneling();
  chestSlot->Update();
  if (const Ref<PMask>& mask = LessonMask()) mask->SpawnChestHandAtChest(chest->getSlotId());
  New<SERVER_EVENT_START_CHEST_OPENING>(chest->getSlotId(), true)->Execute();
}
