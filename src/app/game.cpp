/*
 * Brings the game up in a fixed order. The first constructor runs ApplyOptions and delegates to
 * the second, so the settings are in place before the engine is built. The splash art, the first
 * scene and the hooks follow, and the MInit node comes last.
 */
#include "app/game.h"

#include "app/hooks.h"
#include "app/settings/settings_resolution.h"
#include "app/startup/init.h"
#include "app/startup/splash_screen.h"
#include "domain/config.h"
#include "domain/player_prefs.h"
#include "fight/test_fight/dev_scenes.h"
#include "framework/first_scene.h"
#include "host/scene/node.h"
#include "host/storage/settings_reader.h"

namespace {

host::EngineOptions ApplyOptions(const LaunchOptions& options) {
  host::SettingsReader settings(options.settings);
  host::EngineOptions engineOptions{.dataFolder = options.dataDir,
                                    .textPreferences = {MPlayerPrefs::kPlayerIdKey, MPlayerPrefs::kUserNameKey}};
  engineOptions.Read(settings);
  Config::Current().Read(settings);
  // Comes after Config has read the settings, so a port from the command line wins.
  if (options.localPort) Config::Current().UseLocalServer(*options.localPort);
  // Must follow both Read calls, since only then is it known which keys nobody has asked for.
  settings.RefuseUnknownKeys();
  if (options.openScene) dev_scenes::Check(*options.openScene);
  MInit::requestedScene = options.openScene;
  host::screen::SetSize(options.screenSize);
  return engineOptions;
}

}  // namespace

Game::Game(const LaunchOptions& options, const TransportMaker& makeTransport)
    : Game(ApplyOptions(options), makeTransport) {}

Game::Game(const host::EngineOptions& options, const TransportMaker& makeTransport)
    : engine(options, makeTransport ? makeTransport(options) : nullptr) {
  PSplashScreenNew::ReadArtAhead();
  BuildFirstScene();
  SettingsResolution::AddToFirstScene();
  InstallHooks();
  host::Node::Create("MInit").Add<MInit>();
}
