#include "app/startup/load_app.h"

#include <array>

#include "app/exit/exit_mono.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/startup/splash_progress.h"
#include "app/startup/splash_screen.h"
#include "chests/commands/opening_commands.h"
#include "chests/model/my_chests.h"
#include "customization/customization_scene.h"
#include "customization/views/cb_chooser.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/flow/retry_commands.h"
#include "fight/flow/versus_screen.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/camera.h"
#include "host/core/scope_exit.h"
#include "host/scene/node.h"
#include "host/ui/image.h"
#include "items/views/ability_card.h"
#include "shop/shop_scene.h"
#include "social/notices/load_notices.h"
#include "tutorial/guide/sequence.h"

namespace {

constexpr float kMenuCameraSize = 960;
constexpr int kStartPercent = 5;
constexpr int kMainPagePercent = 80;
constexpr int kOtherScenesPercent = 95;
/// Has the pictures under a node decoded ahead, as those of a screen that is built out of sight and shown later. Those
/// of switched off parts, such as closed boxes, are left until they are shown.
void PreloadPictures(const host::Node& node) {
  if (const auto* image = node.Get<host::Image>(); image && image->GetSprite()) image->GetSprite()->Preload();
  for (const Ref<host::Node>& child : node.Children()) {
    if (child->IsActive()) PreloadPictures(*child);
  }
}

/// The frames of the menus' pop-ups that are built switched off or only at their first opening, as the dojo's boxes
/// and their tiles, a move's card, the small stones of the chests' and other questions, and the rankings' sheet. Their
/// first opening would otherwise wait for their decoding; they stay in the cache once shown, so reading them now only
/// brings that forward.
constexpr std::array kPopUpPictures{"Customization_Popup", "Customization_Popup_Tile", "Ability_Card",
                                    "Popup_Stone_Small_1", "Popup_Stone_Small_2",      "Rankings_BG"};

/// Has the pictures of the scenes that are built at 95 % decoded ahead. They would otherwise all be taken in with the
/// first frame that shows them: the pages beside the main one as the camera glides there, the versus screen as it
/// opens.
void PreloadTheNewScenes() {
  for (const AMSceneBase* scene :
       {static_cast<AMSceneBase*>(&SCustomization::Instance()), static_cast<AMSceneBase*>(&SShop::Instance()),
        static_cast<AMSceneBase*>(&SLoadingScreen::Instance())}) {
    if (scene->Root()) PreloadPictures(scene->Root()->GetNode());
  }
  for (const char* picture : kPopUpPictures) MSpriteCache::GetPreloaded(picture);
}

/// The fighters' skeleton, which the main page's fighter preview shows.
constexpr const char* kFighterSkeleton = "character/newHeavy";

}  // namespace

void EVENT_LOAD_APP::ScriptedEvent() {
  APP_LOADED = false;
  MenuBuild::Begin();
  LoadApp();
}

void EVENT_LOAD_APP::LoadApp() {
  if (!Splash().IsActive()) Splash().Show();
  MCoroutine::Instance().Init(iLoadAppLoadingScreen());
}

Routine EVENT_LOAD_APP::iLoadAppLoadingScreen() {
  MCamera::Main()->SetSize(kMenuCameraSize);
  MCamera::Main()->InitSwipe().DisableSwipe(/*toZero=*/true);
  SplashCounter counter(kStartPercent);
  SkeletonReadAhead fighter(kFighterSkeleton);
  // What the first opening of a move's screen reads, which would otherwise be most of that tap's frame.
  std::vector<SkeletonReadAhead> gems;
  for (std::string& gem : PGemNew::Skeletons()) gems.emplace_back(std::move(gem));
  PAbilityCard::ReadEffectsAhead();

  co_await counter.iCountTo(kMainPagePercent);
  fighter.Keep();
  for (SkeletonReadAhead& gem : gems) gem.Keep();
  bool built = MenuBuild::Try("Main Menu", MenuBuild::Compose<SMainMenu>);
  // The watcher of the back key is born switched on, but its question could not be answered yet.
  if (SMainMenu::Instance().Exit) SMainMenu::Instance().Exit->Disable();
  co_await WaitSeconds(SplashCounter::kStepSeconds);
  built &= MenuBuild::Try("Main Overlay", MenuBuild::Compose<SMainOverlay>);

  co_await counter.iCountTo(kOtherScenesPercent);
  // The three are built in one step, in this order, but the dojo without its catalogues, which take longer than the
  // rest of the three together: half of them are filled in the same frame, which is the splash's longest anyway,
  // and the counts that follow fill the rest, a share a frame, as their boxes are closed.
  const bool customized = MenuBuild::Try("Customization", [] {
    PCBChooser::fillCataloguesLater = true;
    const ScopeExit filledAtOnce([] { PCBChooser::fillCataloguesLater = false; });
    MenuBuild::Compose<SCustomization>();
  });
  built &= customized;
  built &= MenuBuild::Try("Shop", MenuBuild::Compose<SShop>);
  built &= MenuBuild::Try("fight loading screen", SLoadingScreen::BuildHidden);

  const Ref<PCBChooser> chooser = customized ? SCustomization::Instance().PCBChooser : nullptr;
  const auto fill = [chooser, &built](int share) {
    built &= MenuBuild::Try("Customization", [&] { chooser->FillSections(share); });
  };
  // The scenes' pictures are walked for first, as they are then decoded on threads while frames go on.
  std::vector<std::function<void()>> rest{[chooser, fill] {
    PreloadTheNewScenes();
    if (chooser) fill((chooser->SectionsLeft() + 1) / 2);
  }};
  for (int turns = 100 - kOtherScenesPercent - 1; chooser && turns > 0; --turns) {
    rest.emplace_back([chooser, fill, turns] { fill((chooser->SectionsLeft() + turns - 1) / turns); });
  }
  const Routine counting = counter.iCountTo(100, std::move(rest));
  co_await counting;
  if (!built) {
    Splash().SetSupportTip();
    co_return;
  }
  co_await iFadeSplashAway();
  Reveal();
}

void EVENT_LOAD_APP::Reveal() {
  MFactory::DisposeAfterInit();
  APP_LOADED = true;
  New<EVENT_HACK_EXIT>()->Execute();

  load_notices::ShowAll();
  MCamera::Main()->EnableSwipe();
  PIPELINE_TUTORIAL_SEQUENCE::ResumeAtStartUp();
  if (MDomainCache::player->isWhiteBelt()) MCamera::Main()->DisableShopSwipe();
  // Not one of the start-up's own steps: the first chest of the bought queue (bought, redeemed or daily) that a quit
  // or a kill left with rows to take opens again over the shop once its page is up, so after any notice above it.
  ReopenLeftChest();
  // Input comes on last, once the page is as the player will find it.
  MenuBuild::End();
}
