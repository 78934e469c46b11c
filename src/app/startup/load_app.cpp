#include "app/startup/load_app.h"

#include <fmt/format.h>

#include "app/exit/exit_mono.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/startup/splash_screen.h"
#include "chests/model/my_chests.h"
#include "customization/customization_scene.h"
#include "domain/config.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/flow/retry_commands.h"
#include "fight/flow/versus_screen.h"
#include "framework/entities/camera.h"
#include "net/calls/load_error_log.h"
#include "shop/shop_scene.h"

namespace {

constexpr float kMenuCameraSize = 960;
constexpr int kStartPercent = 5;
constexpr int kMainPagePercent = 80;
constexpr int kOtherScenesPercent = 95;
constexpr float kStepSeconds = 0.01f;
constexpr float kFadeSeconds = 1;

template <class Scene>
void Compose() {
  Scene::Instance().SetupRoot().Initialize();
}

void ResumeTutorial() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  const Player& player = *MDomainCache::player;
  if (prefs.GetTutorialStep().empty() || !MDomainCache::myChests->noTutorialChests() || !player.isTutorialPhase()) {
    return;
  }
  if (player.isWhiteBelt()) {
    // TODO(tutorial): execute PIPELINE_TUTORIAL_SEQUENCE
  } else {
    prefs.SetTutorialStep("");
  }
}

}  // namespace

void EVENT_LOAD_APP::ScriptedEvent() {
  APP_LOADED = false;
  started = true;
  LoadApp();
}

void EVENT_LOAD_APP::LoadApp() {
  if (!Splash().IsActive()) Splash().Show();
  MCoroutine::Instance().Init(iLoadAppLoadingScreen());
}

Routine EVENT_LOAD_APP::iLoadAppLoadingScreen() {
  MCamera::Main()->SetSize(kMenuCameraSize);
  MCamera::Main()->InitSwipe().DisableSwipe(/*toZero=*/true);
  MButton::DisableEvents();
  loading = kStartPercent;
  error = false;

  co_await iCountTo(kMainPagePercent);
  Build("Main Menu", Compose<SMainMenu>);
  // The watcher of the back key is born switched on, but its question could not be answered yet.
  if (SMainMenu::Instance().Exit) SMainMenu::Instance().Exit->Disable();
  co_await WaitSeconds(kStepSeconds);
  Build("Main Overlay", Compose<SMainOverlay>);

  co_await iCountTo(kOtherScenesPercent);
  Build("Customization", Compose<SCustomization>);
  Build("Shop", Compose<SShop>);
  Build("fight loading screen", SLoadingScreen::BuildHidden);

  co_await iCountTo(100);
  if (error) {
    Splash().SetTip("Unexpected Error.Please contact us at <color=#ffff00>" + Config::Current().supportMail +
                    "</color>");
    co_return;
  }
  Splash().FadeOut();
  co_await WaitSeconds(kFadeSeconds);
  Reveal();
}

Routine EVENT_LOAD_APP::iCountTo(int percent) {
  while (loading < percent) {
    Splash().SetLoadingText(++loading);
    co_await WaitSeconds(kStepSeconds);
  }
}

void EVENT_LOAD_APP::Build(std::string_view sceneTitle, const std::function<void()>& build) {
  try {
    build();
  } catch (const std::exception& failure) {
    error = true;
    const std::string report = fmt::format("Error at loading {}: {}", sceneTitle, failure.what());
    host::LogError(report);
    New<SERVER_LOAD_ERROR_LOG>(report, /*outcome=*/true)->Execute();
  }
}

void EVENT_LOAD_APP::Reveal() {
  const ScopeExit inputOn(MButton::EnableEvents);
  Splash().Hide();
  MFactory::DisposeAfterInit();
  APP_LOADED = true;
  New<EVENT_HACK_EXIT>()->Execute();

  // TODO(notices): show the on-load notices of unseen medals and gifts
  MCamera::Main()->EnableSwipe();
  ResumeTutorial();
  if (MDomainCache::player->isWhiteBelt()) MCamera::Main()->DisableShopSwipe();
}
