/*
 * Leads a tapped slot to an info bubble, the opening screen or the unlock offer, and turns an
 * accepted offer into a paid, opened chest. One popup is shared by all offers, so each offer loads
 * it with the new chest and slot. Early opening hides that popup, takes the payment, marks the
 * chest opened and sends the server call; SetNext then hands the running call to the opening
 * screen. A failed payment ends the chain before the chest is touched.
 */
#include "chests/commands/unlock_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/navigation/menu_pages.h"
#include "app/navigation/navigation_commands.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "chests/commands/opening_commands.h"
#include "chests/model/chest.h"
#include "chests/views/chest_slots.h"
#include "chests/views/chest_unlocker.h"
#include "chests/views/key_bar.h"
#include "domain/constants/constants_valute.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/hooks.h"
#include "framework/widgets/bubbles/bubble_commands.h"
#include "framework/widgets/bubbles/constants_ui.h"
#include "framework/widgets/popups/screen_message.h"
#include "net/calls/chest_calls.h"
#include "shop/commands/currency_commands.h"
#include "shop/views/currencies.h"
#include "tutorial/guide/mask.h"

namespace {

// Null until the main menu is built, which is why callers test the result before using it.
Ref<PKeyBar> KeyBar() { return SMainMenu::IsBuilt() ? SMainMenu::Instance().KeysBar : nullptr; }

}  // namespace

void EVENT_CHEST_BEGIN::ScriptedEvent() {
  if (!chest) {
    New<PIPELINE_BUBBLE_INFO_SHOW>(CONSTANTS_UI::GetBubbleInfoChest(slot))->Execute();
  } else if (chest->isFinished() || chest->isOpened()) {
    New<EVENT_CHEST_OPEN_END>(chestSlot, chest)->Execute();
  } else {
    New<EVENT_CHEST_OFFER_OPEN>(chestSlot, chest)->Execute();
  }
}

void EVENT_CHEST_OFFER_OPEN::ScriptedEvent() {
  if (chestUnlocker) {
    chestUnlocker->SetSharedData(chest).Update();
    chestUnlocker->Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(2).AddRaycaster();
    chestUnlocker = New<PChestUnlocker>(canvas);
    chestUnlocker->SetSharedData(chest).Render().SetName("ChestUnlocker");
  }
  // Runs for a new and a reused popup alike, since the slot can differ from one offer to the next.
  chestUnlocker->SetEvents(chestSlot);
  if (const Ref<PKeyBar> bar = KeyBar()) bar->KeysGlow(chest);
}

void EVENT_CHEST_EARLY_OPEN::ScriptedEvent() {
  chestUnlocker->Hide();
  // Nothing on the chest changes before the payment succeeds, so a refused player can try again on
  // the same chest.
  if (!(keys ? PayWithKeys() : PayWithDiamonds())) {
    dontRun = true;
    return;
  }
  chest->setFinished(true);
  chest->openChest();
  earlyChestOpen = New<SERVER_EVENT_CHEST_EARLY_OPEN>(chest->getSlotId(), true, keys);
  earlyChestOpen->Execute();
}

bool EVENT_CHEST_EARLY_OPEN::PayWithKeys() {
  const int cost = chest->returnUnlockAmountKey();
  Player& player = *MDomainCache::player;
  if (!player.hasMoney(cost, CONSTANTS_VALUTE::KEY)) {
    FrameworkHooks::screenMessage()->ShowMessage(TranslationDefaults::msgNotEnoughKeysToUnlock, 50, 15, -327);
    if (const Ref<PKeyBar> bar = KeyBar()) bar->PlayNotEnough(chest);
    return false;
  }
  // Reached only once the balance covers the cost, so a refused payment is not recorded as an
  // opened chest.
  MAnalyticsEvents::Instance().A_ChestOpened(chest, CONSTANTS_VALUTE::KEY);
  player.takeMoney(cost, CONSTANTS_VALUTE::KEY);
  player.refreshKeys();
  if (const Ref<PKeyBar> bar = KeyBar()) bar->Update();
  return true;
}

bool EVENT_CHEST_EARLY_OPEN::PayWithDiamonds() {
  const int cost = chest->returnUnlockAmount();
  Player& player = *MDomainCache::player;
  if (!player.hasMoney(cost, CONSTANTS_VALUTE::DIAMOND)) {
    FrameworkHooks::screenMessage()->ShowMessage(TranslationDefaults::msgNotEnoughDiamondsToUnlock, 70, 0, -434);
    // A lack of diamonds leads away to the shop, so the glow is stopped here; a lack of keys stays
    // on the page and plays the bar's own hint instead.
    if (const Ref<PKeyBar> bar = KeyBar()) bar->KeysGlowStop();
    New<EVENT_DIAMOND_SHOP>(New<EVENT_NAVBAR_CHANGE>(kShopPageX, true))->Execute();
    return false;
  }
  MAnalyticsEvents::Instance().A_ChestOpened(chest, CONSTANTS_VALUTE::DIAMOND);
  player.takeMoney(cost, CONSTANTS_VALUTE::DIAMOND);
  SMainOverlay::Instance().Currencies->Take(CONSTANTS_VALUTE::DIAMOND, cost, true);
  return true;
}

// Relies on ScriptedEvent having run: dontRun is set there, and earlyChestOpen is null until then.
Ref<AMScriptableEvent> EVENT_CHEST_EARLY_OPEN::SetNext() {
  if (dontRun) return nullptr;
  return New<EVENT_CHEST_OPEN_END>(chestSlot, chest, earlyChestOpen);
}

void EVENT_CHEST_CLOSE::ScriptedEvent() {
  chestUnlocker->Hide();
  if (const Ref<PKeyBar> bar = KeyBar()) bar->KeysGlowStop();
  const Ref<PMask>& mask = SStaticObjects::Instance().Mask;
  // The guiding hand returns to the chest only for a white belt player whose mask is still
  // showing.
  if (mask && mask->IsActive() && MDomainCache::player->isWhiteBelt()) mask->SpawnChestHandAtChest(chest->getSlotId());
}
