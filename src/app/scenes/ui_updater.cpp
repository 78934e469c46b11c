/*
 * Redraws scenes after a fight or a reload. The three after-fight sets refresh views of the main
 * page and then share one helper for the timed parts and the overlay, while the full sets update
 * whole scenes instead. The main page, the shop and the overlay are asked IsBuilt before their
 * Instance is used, so a set can run while some of them are not there yet.
 */
#include "app/scenes/ui_updater.h"

#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "chests/views/chest_slots.h"
#include "chests/views/key_bar.h"
#include "customization/customization_scene.h"
#include "domain/domain_cache.h"
#include "progression/views/active_stories.h"
#include "shop/shop_scene.h"
#include "shop/views/page/shop_page.h"

namespace {

/// What ends every refresh after a fight.
void UpdateCountdownsAndOverlay() {
  if (SMainMenu::IsBuilt()) SMainMenu::Instance().UpdateCooldownChests();
  if (SShop::IsBuilt()) SShop::Instance().ShopNew->UpdateTimers();
  if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().Update();
}

}  // namespace

void MUIUpdater::UPDATE_AFTER_LOSE() {
  if (SMainMenu::IsBuilt()) {
    SMainMenu::Instance().KeysBar->SetSharedData(MDomainCache::player).Update();
    // The stories keep the records they are bound to; only their scroll progress and timers are
    // refreshed, whereas a finished win binds them to myTournaments again.
    SMainMenu::Instance().ActiveStories->UpdateTournamentScrollProgress().UpdateTimers();
  }
  UpdateCountdownsAndOverlay();
}

void MUIUpdater::UPDATE_AFTER_WIN() {
  if (SMainMenu::IsBuilt()) {
    SMainMenu::Instance().KeysBar->SetSharedData(MDomainCache::player).Update();
    SMainMenu::Instance().ActiveChests->SetSharedData(MDomainCache::myChests).Update();

    SMainMenu::Instance().UpdatePlayerInfo();

    SMainMenu::Instance().ActiveStories->SetSharedData(MDomainCache::myTournaments).Update();
  }
  UpdateCountdownsAndOverlay();
}

void MUIUpdater::UPDATE_AFTER_WIN_NOT_FINISHED() {
  if (SMainMenu::IsBuilt()) {
    // The chests are bound again, as after a finished win, since their records may have changed.
    SMainMenu::Instance().ActiveChests->SetSharedData(MDomainCache::myChests).Update();
    SMainMenu::Instance().ActiveStories->UpdateTournamentScrollProgress().UpdateTimers();
  }
  UpdateCountdownsAndOverlay();
}

void MUIUpdater::UPDATE_FULL() {
  if (SMainMenu::IsBuilt()) SMainMenu::Instance().Update();
  if (SShop::IsBuilt()) SShop::Instance().Update();
  if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().Update();
}

void MUIUpdater::UPDATE_FULL_FULL() {
  UPDATE_FULL();
  // Beyond the three rebuilt boxes, the panels are bound to the new records: this is what a reload runs.
  SCustomization::UpdateAfterReload();
}
