#include "app/scenes/main_menu.h"

#include "app/exit/exit_mono.h"
#include "app/settings/views/settings_popup.h"
#include "chests/commands/daily_commands.h"
#include "chests/model/cooldown_chests.h"
#include "chests/views/chest_slots.h"
#include "chests/views/cooldown_chest_slots.h"
#include "chests/views/key_bar.h"
#include "customization/customization_scene.h"
#include "customization/views/gui_player.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/view_kit.h"
#include "host/render/camera.h"
#include "progression/views/active_stories.h"
#include "shop/shop_scene.h"
#include "social/profiles/player_info_new.h"
#include "social/rankings/rankings_popup.h"

namespace {

/// The pages lie side by side in the world, each as wide as the design; beside the one in view, a wide screen shows
/// the camera's background, the night that the pages' backdrop fades to, rather than the next page.
void LookAtThePages(bool shown) { MCamera::Main()->GetCamera().SetStripWidth(shown ? host::screen::kDesignSize.x : 0); }

/// What hides the main page covers the screen, without the strip and often in perspective, which no strip clips. The
/// dojo and the shop beside it would show through at the edges of a wide screen, so they go and come with it.
void ShowThePagesBeside(bool shown) {
  const auto follow = [shown](AMSceneBase& page) { shown ? page.Show() : page.Hide(); };
  if (SCustomization::IsBuilt()) follow(SCustomization::Instance());
  if (SShop::IsBuilt()) follow(SShop::Instance());
}

}  // namespace

void SMainMenu::Compose() {
  for (const std::function<void()>& step : ComposeSteps()) step();
}

std::vector<std::function<void()>> SMainMenu::ComposeSteps() {
  return {
      [this] {
        LookAtThePages(true);
        // What a tap on the menus plays at once: a button's click, an equip, an enchant, a drink.
        MAudioPlayer::DecodeAhead({CONSTANTS_SOUNDS::MENUCLICK, CONSTANTS_SOUNDS::QUEROTATE, CONSTANTS_SOUNDS::EQUIP,
                                   CONSTANTS_SOUNDS::ENCHANT, CONSTANTS_SOUNDS::DRINKELIXIR});
        const Ref<MCanvas> backgroundRoot = MFactory::NULL_WORLD(root)->SetName("BG");
        background = MFactory::CreateMImage(backgroundRoot, MSpriteCache::Get("Main_BG"), "BG", 0, 0, 3);

        Exit = New<MMonoBehaviour<ExitMono>>("exitMono")->Controller();
        Exit->Initialize();
      },
      [this] {
        ActiveStories = New<PActiveStories>(MFactory::NULL_WORLD(root))
                            ->SetSharedData(MDomainCache::myTournaments)
                            .Render()
                            .SetName("ActiveStories");
      },
      [this] { ActiveStories->Populate(); },
      [this] {
        ActiveChests = New<PActiveChests>(MFactory::NULL_WORLD(root));
        ActiveChests->SetSharedData(MDomainCache::myChests).Render().SetName("ActiveChests").SetPosition(0, -694);
      },
      [this] {
        FreeChestSlot = New<PChestSlotFree>(MFactory::NULL_WORLD(root)->AddRaycaster());
        FreeChestSlot->SetSharedData(MDomainCache::myFreeChests->getFirst()).Render().SetName("FreeChest");
        FreeChestSlot->SetPosition(-358, -427).Update();
        MedalChestSlot = New<PChestSlotMedal>(MFactory::NULL_WORLD(root)->AddRaycaster());
        MedalChestSlot->SetSharedData(MDomainCache::myMedalChests->getFirst()).Render().SetName("MedalChest");
        MedalChestSlot->SetPosition(358, -427).Update();
        KeysBar = New<PKeyBar>(MFactory::NULL_WORLD(root)->AddRaycaster());
        KeysBar->SetSharedData(MDomainCache::player).Render().SetName("Keys").SetPosition(0, -427);
        Settings = New<PSettings>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render().SetName("Settings");
      },
      [this] {
        PlayerInfo = New<PPlayerInfoNew>(MFactory::NULL_WORLD(root)->AddRaycaster());
        PlayerInfo->SetSharedData(MDomainCache::player, MDomainCache::myDailyRewards).Render().SetName("PlayerInfo");

        Rankings = New<PRankings>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render().SetName("Rankings");
        PLAYER_PROFILE_FIGHTER = New<PGUIPlayer>(MFactory::NULL_EMPTY(nullptr));
        PLAYER_PROFILE_FIGHTER->SetSharedData(MDomainCache::player).Render().SetName("PROFILE_PLAYER").Hide();
        // Without a track of its own, its button opens the cache's: a reload or a new belt replaces it.
        dailyRewardsOffer = New<PIPELINE_FOCUS_DAILY_REWARDS_ON_START_OR_AFTER_BELT>(root, nullptr);
        CheckForDailyRewards();
      },
  };
}

void SMainMenu::BeforeHide() {
  LookAtThePages(false);
  ShowThePagesBeside(false);
}

void SMainMenu::AfterShow() {
  LookAtThePages(true);
  ShowThePagesBeside(true);
  FreeChestSlot->ResolveAnimations();
  MedalChestSlot->ResolveAnimations();
  KeysBar->SetSharedData(MDomainCache::player).Update();

  ActiveStories->ResetTournamentScrollScale().UpdateTimers();

  CheckForDailyRewards();
}

void SMainMenu::CheckForDailyRewards() {
  if (!MDomainCache::player->isWhiteBelt()) dailyRewardsOffer->Execute();
}

void SMainMenu::Update() {
  ActiveStories->SetSharedData(MDomainCache::myTournaments).FullUpdate();

  ActiveChests->SetSharedData(MDomainCache::myChests).Update();
  UpdateCooldownChests();
  KeysBar->SetSharedData(MDomainCache::player).Update();

  UpdatePlayerInfo();
}

void SMainMenu::UpdatePlayerInfo() {
  PlayerInfo->SetSharedData(MDomainCache::player, MDomainCache::myDailyRewards).Update();
}

void SMainMenu::UpdateCooldownChests() {
  // A kind that the server sent none of leaves its button empty rather than bound to a chest that is gone.
  MDomainCache::myFreeChests->refresh().sortByTimeLeft(false);
  if (FreeChestSlot) FreeChestSlot->SetSharedData(MDomainCache::myFreeChests->getFirst()).Update();
  MDomainCache::myMedalChests->refresh().sortByTimeLeft(false);
  if (MedalChestSlot) MedalChestSlot->SetSharedData(MDomainCache::myMedalChests->getFirst()).Update();
}
