/*
 * Opens the free and the medal chest from their buttons, and keeps those buttons bound to the
 * first chest of the sorted cache. Opening goes through one shared helper that puts up the reward
 * screen and shuts off the menu around it. After a claim, a reload routine disables the button,
 * fetches the chests, redraws from the cache and then enables the button again. The redraws all
 * refresh the cached list, sort it and take its first entry, in that order.
 */
#include "chests/commands/cooldown_chest_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "chests/commands/opening_commands.h"
#include "chests/model/cooldown_chests.h"
#include "chests/views/chest_opening_screens.h"
#include "chests/views/cooldown_chest_slots.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/hooks.h"
#include "framework/widgets/bars/fillable.h"
#include "framework/widgets/popups/screen_message.h"
#include "net/loaders/collection_loaders.h"

namespace {

/// Only the free chest puts the lesson's mask away; the medal chest leaves it as it is.
void OpenScreen(const Ref<ChestBase>& chest, bool hideMask) {
  // All of this happens in one go with no frame between, so the menu is hidden only once the
  // reward screen has been rendered. The currency bar's lock and the swipe's stay in force after
  // the return.
  MAudioPlayer::Play(CONSTANTS_SOUNDS::CHESTOPEN, 1, false, 1);
  const Ref<PMSChestReward> screen = New<PMSChestReward>(MFactory::NULL_WORLD(nullptr));
  screen->SetScriptedEvent(nullptr).SetSharedData(chest, false).Render().SetName("ChestMiddleScreen");
  SMainMenu::Instance().Hide();
  if (hideMask) SStaticObjects::Instance().HideMask();
  SMainOverlay::Instance().HideNavbar();
  LockCurrencyBar(true);
  MCamera::Main()->DisableSwipe(true);
}

}  // namespace

void RedrawFreeChestSlot() {
  MDomainCache::myFreeChests->refresh().sortByTimeLeft(false);
  // The cached list has been refreshed and sorted by now even if there is no menu yet; only the
  // drawing is skipped.
  if (!SMainMenu::IsBuilt()) return;
  SMainMenu::Instance().FreeChestSlot->SetSharedData(MDomainCache::myFreeChests->getFirst()).Update();
}

void RedrawMedalChestSlot() {
  MDomainCache::myMedalChests->refresh().sortByTimeLeft(false);
  if (!SMainMenu::IsBuilt()) return;
  SMainMenu::Instance().MedalChestSlot->SetSharedData(MDomainCache::myMedalChests->getFirst()).Update();
}

void EVENT_CHEST_FREE_OPEN::ScriptedEvent() {
  // A tap that comes too early is dropped without a message, unlike the medal chest's.
  if (!freeChest || !freeChest->canGetFreeChest()) return;
  OpenScreen(freeChest, true);
}

void EVENT_CHEST_MEDAL_OPEN::ScriptedEvent() {
  if (!chestMedal) return;
  // A chest that the server has marked opened was paid for already: it opens without a test or a second debit.
  if (!chestMedal->isOpened()) {
    // The wait is tested before the medals, so a player who lacks both is told about the wait.
    if (!chestMedal->canOpenMedalChest()) {
      FrameworkHooks::screenMessage()->ShowMessage("Please wait for next medal chest.", 50, 0, 0);
      return;
    }
    if (!chestMedal->canGetMedalChest(medals)) {
      FrameworkHooks::screenMessage()->ShowMessage("Collect more medals.", 50, 0, 0);
      return;
    }
    // Reached only when both tests have passed, so a refused tap costs nothing.
    MDomainCache::player->consumeMedalsForMedalChest(chestMedal->getMedalBorder());
  }
  MAnalyticsEvents::Instance().A_MedalChestOpened(chestMedal);
  OpenScreen(chestMedal, false);
}

void EVENT_CHEST_FREE_REFRESH::ScriptedEvent() {
  MDomainCache::myFreeChests->refresh().sortByTimeLeft(false);
  // Redraws the slot it was given, not one looked up in the main menu, so it needs no test that
  // the menu is built.
  chestSlotFree->SetSharedData(MDomainCache::myFreeChests->getFirst()).Update();
}

void EVENT_CHEST_MEDAL_REFRESH::ScriptedEvent() {
  MDomainCache::myMedalChests->refresh().sortByTimeLeft(false);
  chestSlotMedal->SetSharedData(MDomainCache::myMedalChests->getFirst()).Update();
}

void EVENT_CHEST_MEDAL_FILL_CHANGE::ScriptedEvent() { fillBackground->SetFillAmount(0.4f); }

void SERVER_EVENT_FREE_REFRESH::CallRest() { MCoroutine::Instance().Init(iReload()); }

Routine SERVER_EVENT_FREE_REFRESH::iReload() {
  const Ref<PChestSlotFree> slot = SMainMenu::Instance().FreeChestSlot;
  slot->DisableTap();
  // A reload that stops this leaves the button usable; the reload redraws it from the server's chests.
  const ScopeExit release([slot] {
    if (slot) slot->EnableTap();
  });
  const auto loader = New<SERVER_EVENT_GET_MY_FREE_CHESTS>();
  loader->Execute();
  // The lambda may refer to the loader, as this routine's frame keeps it while the wait lasts.
  co_await WaitUntil([&] { return loader->CallFinished(); });
  RedrawFreeChestSlot();
}

void SERVER_EVENT_MEDAL_REFRESH::CallRest() { MCoroutine::Instance().Init(iReload()); }

Routine SERVER_EVENT_MEDAL_REFRESH::iReload() {
  const Ref<PChestSlotMedal> slot = SMainMenu::Instance().MedalChestSlot;
  slot->DisableTap();
  // It also runs at the normal end, after the redraw, so the button takes taps again only once it
  // shows the reloaded chest.
  const ScopeExit release([slot] {
    if (slot) slot->EnableTap();
  });
  const auto loader = New<SERVER_EVENT_GET_MY_MEDAL_CHESTS>();
  loader->Execute();
  co_await WaitUntil([&] { return loader->CallFinished(); });
  RedrawMedalChestSlot();
}
