/*
 * Each chest command changes the model before it touches the view, since the slot redraws from the
 * chest's state at that moment.
 */
#include "chests/commands/timed_commands.h"

#include "app/scenes/main_menu.h"
#include "chests/commands/cooldown_chest_commands.h"
#include "chests/model/chest.h"
#include "chests/views/chest_slots.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "framework/entities/text.h"
#include "framework/widgets/timers/timer.h"
#include "net/calls/chest_calls.h"

void EVENT_CHEST_START_OPENING::ScriptedEvent() {
  // Marked locally first, so the slot shows the countdown without waiting for the server's answer.
  chest->startChestChanneling();
  chestSlot->Update();
  New<SERVER_EVENT_START_CHEST_OPENING>(chest->getSlotId(), true)->Execute();
}

void EVENT_CHEST_OPEN_TIMER::ScriptedEvent() {
  chest->openChest();
  timer->Pause().SetText(TranslationDefaults::lblOpen);
  chestSlot->ShakeLoop().Update();
}

void EVENT_CHEST_REFRESH::ScriptedEvent() {
  // The row is handed the cache's current queues before redrawing, because a reload may have
  // replaced those it held.
  SMainMenu::Instance().ActiveChests->SetSharedData(MDomainCache::myChests).Update();
  RedrawFreeChestSlot();
  RedrawMedalChestSlot();
}

void EVENT_UPDATE_DIAMOND_COST::ScriptedEvent() { diamondCost->SetText(chest->returnUnlockAmount()); }
