#include "app/scenes/main_menu.h"

#include "app/exit/exit_mono.h"
#include "chests/model/cooldown_chests.h"
#include "customization/views/gui_player.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/view_kit.h"
#include "host/render/camera.h"
#include "progression/views/active_stories.h"
#include "social/profiles/player_info_new.h"
#include "social/rankings/rankings_popup.h"

namespace {

/// The pages lie side by side in the world, each as wide as the design; beside the one in view, a wide screen shows
/// the camera's background, the night that the pages' backdrop fades to, rather than the next page.
void LookAtThePages(bool shown) { MCamera::Main()->GetCamera().SetStripWidth(shown ? host::screen::kDesignSize.x : 0); }

}  // namespace

void SMainMenu::Compose() {
  LookAtThePages(true);
  const Ref<MCanvas> backgroundRoot = MFactory::NULL_WORLD(root)->SetName("BG");
  background = MFactory::CreateMImage(backgroundRoot, MSpriteCache::Get("Main_BG"), "BG", 0, 0, 3);

  Exit = New<MMonoBehaviour<ExitMono>>("exitMono")->Controller();
  Exit->Initialize();

  ActiveStories = New<PActiveStories>(MFactory::NULL_WORLD(root))
                      ->SetSharedData(MDomainCache::myTournaments)
                      .Render()
                      .SetName("ActiveStories")
                      .Populate();

  // TODO(chests): ActiveChests at (0, -694), and FreeChestSlot, MedalChestSlot and KeysBar in a row at y -427
  // TODO(settings): the settings button

  PlayerInfo = New<PPlayerInfoNew>(MFactory::NULL_WORLD(root)->AddRaycaster());
  PlayerInfo->SetSharedData(MDomainCache::player, MDomainCache::myDailyRewards).Render().SetName("PlayerInfo");

  Rankings = New<PRankings>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render().SetName("Rankings");
  PLAYER_PROFILE_FIGHTER = New<PGUIPlayer>(MFactory::NULL_EMPTY(nullptr));
  PLAYER_PROFILE_FIGHTER->SetSharedData(MDomainCache::player).Render().SetName("PROFILE_PLAYER").Hide();
  // TODO(chests): the offer of the daily rewards
}

void SMainMenu::BeforeHide() { LookAtThePages(false); }

void SMainMenu::AfterShow() {
  LookAtThePages(true);
  // TODO(chests): resolve the animations of the two chest slots, and redraw the key bar

  ActiveStories->ResetTournamentScrollScale().UpdateTimers();

  // TODO(chests): CheckForDailyRewards
}

void SMainMenu::Update() {
  ActiveStories->SetSharedData(MDomainCache::myTournaments).FullUpdate();

  // TODO(chests): redraw the chest row, bind it and redraw it again
  UpdateCooldownChests();
  // TODO(chests): bind and redraw the key bar

  UpdatePlayerInfo();
}

void SMainMenu::UpdatePlayerInfo() {
  PlayerInfo->SetSharedData(MDomainCache::player, MDomainCache::myDailyRewards).Update();
}

void SMainMenu::UpdateCooldownChests() {
  MDomainCache::myFreeChests->refresh().sortByTimeLeft(false);
  // TODO(chests): bind the first free chest, if there is one, and redraw its slot
  MDomainCache::myMedalChests->refresh().sortByTimeLeft(false);
  // TODO(chests): bind the first medal chest, if there is one, and redraw its slot
}
