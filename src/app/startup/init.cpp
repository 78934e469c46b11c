/*
 * Takes the game from launch to the loaded app. Start creates the scene objects, the camera and
 * the settings before any loading begins; the routines then go through splash, network, server
 * status, server list and player data in turn. A failed server call that the start-up depends on
 * ends its routine early. Two flags join routines that run side by side: InternetOK holds the
 * server load back until there is a network, and ServerLoaded holds the app load back until the
 * player's data has arrived.
 */
#include "app/startup/init.h"

#include "app/debug/debug_commands.h"
#include "app/debug/parsing_samples.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "app/settings/app_settings.h"
#include "app/startup/load_app.h"
#include "app/startup/needs_update.h"
#include "app/startup/reachability.h"
#include "app/startup/splash_screen.h"
#include "app/startup/status_checks.h"
#include "customization/customization_scene.h"
#include "domain/player_prefs.h"
#include "fight/flow/versus_screen.h"
#include "fight/presentation/fight_scene.h"
#include "fight/test_fight/dev_scenes.h"
#include "fight/test_fight/element_fight.h"
#include "fight/test_fight/test_fight_scene.h"
#include "framework/entities/camera.h"
#include "host/input/input.h"
#include "host/services/device.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "net/network_manager.h"
#include "shop/shop_scene.h"
#include "social/accounts/account_lookup.h"
#include "social/accounts/settings_gps.h"
#include "social/accounts/sign_in_failures.h"
#include "tutorial/fight/tutorial_fight_scene.h"
#include "tutorial/first_run/player_creation_scene.h"
#include "tutorial/first_run/second_stage.h"
#include "tutorial/first_run/start_commands.h"

namespace {

constexpr int kFrameRate = 60;
constexpr int kSplashOrder = 15;
constexpr float kSplashSeconds = 1;

void CreateSplash() {
  const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(kSplashOrder);
  SStaticObjects::Instance().splashScreenNew = New<PSplashScreenNew>(canvas)->Render().SetName("SplashScreen");
}

// Only sets the tip; the caller still has to end its routine, which `co_return StopOnSplash()`
// does in one statement.
void StopOnSplash() { Splash().SetServerDownTip(); }

// Reached both when no player is logged in and when the server reports that the account does not
// exist.
void StartFirstRun() {
  MFactory::DisposeAfterInit();
  New<EVENT_TUTORIAL_START>(/*playerExists=*/false)->Execute();
}

// Does not lead back into the start-up: the next press opens the store and quits the game.
Routine iDemandUpdate() {
  New<PNeedsUpdate>(MFactory::NULL_WORLD(Splash().Root()))->Render().Animate().SetName("NeedsUpdate");
  co_await WaitUntil(&host::input::PointerWentDown);
  host::Device::Current().OpenUrl(AppSettings::GetStoreURI());
  host::Device::Current().Quit();
}

}  // namespace

void MInit::Start() {
  instance = this;
  // The splash is kept in SStaticObjects, so the scene objects have to exist before loading
  // starts.
  SetScenePointers();
  MCamera::Create();
  AppSettings::INIT();
  // `gameService` is created by AppSettings::INIT, so the order of these two calls is fixed.
  AppSettings::gameService->INIT();
  AppSettings::CapFPS(kFrameRate);
  host::input::SetMultiTouch(false);

  if (Config::Current().parseSamples) {
    ParsingSamples::Test();
  } else {
    LoadServerData();
  }
}

void MInit::OnDestroy() {
  NetworkManager& network = NetworkManager::Instance();
  if (network.Server()) network.Disconnect();
  // No thread of a socket link may outlive the game.
  network.CloseAllLinks();
}

void MInit::SetScenePointers() {
  SStaticObjects::Create("StaticObjects");
  SPlayerCreationNew::Create("PlayerCreationNew");
  SLoadingScreen::Create("LoadingScreen");
  SMainMenu::Create("MainMenu");
  SMainOverlay::Create("MainOverlay");
  SCustomization::Create("Customization");
  SShop::Create("Shop");
  STutorialFight::Create("TutorialFight");

  SFight::Create("Fight");
  SFightTest::Create("FightTest");

  STutorialLoadingScreen::Create("TutorialLoadingScreen");
  SFightChakra::Create("FightChakra");
}

Routine MInit::CheckInternet() {
  // Cleared before the wait, so that true means this run's wait has ended.
  InternetOK = false;
  if (!IsNetworkReachable()) Splash().SetTip("<color=#DD3737FF>No internet connection!</color>");
  co_await iWaitForNetwork();
  Splash().ClearTip();
  InternetOK = true;
}

Routine MInit::iLoadServerData() {
  host::Log("factory started");
  // A wait for what already holds ends at once, rather than in the next frame: every frame that the start-up spends
  // here is a frame longer behind the splash.
  if (!MFactory::MFACTORY_LOADED) co_await WaitUntil([] { return MFactory::MFACTORY_LOADED; });
  host::Log("factory leaded");
  CreateSplash();
  co_await WaitSeconds(kSplashSeconds);

  // Runs alongside; this routine waits below on the flag that it sets.
  StartRoutine(CheckInternet());
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  prefs.ResetServersForProduction();
  if (!InternetOK) co_await WaitUntil([&] { return InternetOK; });

  const auto status = New<SERVER_EVENT_CHECK_STATUS>();
  co_await status->Run();
  if (!status->OK()) co_return;
  MDebug::Log("SUCCESS");
  const auto translation = New<SERVER_EVENT_GET_TRANSLATION>();
  // It has nothing to fetch, and so has finished as it returns.
  const ServerCall::Outcome translated = translation->Run();
  if (!translation->CallFinished()) co_await translated;

  SStaticObjects::Instance().SetupRoot().Initialize();
  New<EVENT_EDITOR_IDS>()->Execute();
  // With a stored connection, the start-up goes on to the servers only once the service reports
  // that it is connected.
  if (MPlayerPrefs::Instance().GameServiceConnected()) {
    AppSettings::gameService->Connect(New<EVENT_LOGGED_FAIL_GAME_SERVICE>(), nullptr);
    co_await WaitUntil([] { return AppSettings::gameService->IsConnected(); });
  }

  NetworkManager& network = NetworkManager::Instance();
  if (network.ShouldGetMoreServers()) {
    const Routine request = network.RequestServers();
    co_await request;
    // The end of the request does not mean success, so the flag decides, and InitServers runs only
    // when all servers were received.
    if (!network.gotAllServers) co_return StopOnSplash();
    network.InitServers();
  }

  if (prefs.PlayerLogged()) {
    GetDataFromServer();
  } else {
    StartFirstRun();
  }
}

Routine MInit::iGetDataFromServer() {
  const auto version = New<SERVER_EVENT_NEEDS_UPDATE>();
  if (!co_await version->Run()) co_return StopOnSplash();
  // A false condition means that the app must be updated. ServerLoaded is not set on this path, so
  // iLoadApp is not released.
  if (!version->Condition()) {
    StartRoutine(iDemandUpdate());
    co_return;
  }

  const auto account = New<SERVER_EVENT_PLAYER_EXISTS>();
  if (!co_await account->Run()) co_return StopOnSplash();
  if (!account->Condition()) co_return StartFirstRun();
  // The reply's message names the account's server; the swap comes first so that the two fetches
  // below go there.
  NetworkManager::Instance().SwapByName(account->Message());
  // Called ahead of the data: iLoadApp waits for ServerLoaded, which is set only after both
  // fetches have succeeded.
  LoadApp();

  const auto player = New<SERVER_EVENT_GET_MY_PLAYER>();
  if (!co_await player->Run()) co_return StopOnSplash();
  const auto bundle = New<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS>();
  if (!co_await bundle->Run()) co_return StopOnSplash();
  ServerLoaded = true;
}

Routine MInit::iLoadApp() {
  co_await WaitUntil([&] { return ServerLoaded; });
  New<EVENT_LOAD_APP>()->Execute();
  if (!requestedScene) co_return;
  co_await WaitUntil([] { return EVENT_LOAD_APP::APP_LOADED; });
  // The exchange empties the request as it is read, so one request opens its scene once.
  dev_scenes::Open(*std::exchange(requestedScene, std::nullopt));
}
