#include "play/game_test.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "app/command_line.h"
#include "app/scenes/main_menu.h"
#include "framework/entities/button.h"
#include "host/storage/preferences.h"

void GameTest::SignUp(const std::string& belt, bool withBossRewards) {
  account = server.CreateAccount(belt, withBossRewards);
  preferences.Set("playerId", account.id).Set("userName", account.name);
}

void GameTest::Launch() {
  if (preferences.Dump() != "{}") dataFolder.Write("preferences.json", preferences.Dump());
  LaunchOptions options{.settings = settings, .dataDir = dataFolder.Path(), .localPort = server.Port()};
  if (const char* size = std::getenv("QUILLMAR_SIZE")) options.screenSize = ReadScreenSize(size);
  game.emplace(DriveOptions{.launch = options, .now = server.Now()});
}

void GameTest::UntilMainMenu() {
  game->UntilTrue("the main menu is usable", [&] {
    return SMainMenu::IsBuilt() && SMainMenu::Instance().IsActive() && MButton::EventsEnabled() &&
           !game->Find("SplashScreen");
  });
  // Paging comes on a moment later.
  game->Seconds(0.2f);
}

void GameTest::StartAtMainMenu(const std::string& belt, bool withBossRewards) {
  SignUp(belt, withBossRewards);
  Launch();
  UntilMainMenu();
}

void GameTest::RelaunchAfter(const std::function<void()>& play) {
  const auto run = [&] {
    Launch();
    UntilMainMenu();
    play();
    // No player quits sooner than the preferences take to reach the disk.
    host::Preferences::Current().Flush();
    std::_Exit(HasFailure() ? 1 : 0);
  };
  GTEST_FLAG_SET(death_test_style, "fast");
  ASSERT_EXIT(run(), testing::ExitedWithCode(0), "");
  preferences = Json::Object();
  Launch();
  UntilMainMenu();
}

void GameTest::UntilReloaded() {
  game->Until("RECONNECT");
  game->UntilGone("RECONNECT");
}

void GameTest::AnswerWith(std::string operation, host::HttpResponse answer) {
  game->Network().intercept = [operation, answer](const host::HttpRequest& request) {
    return request.url.find(operation) == std::string::npos ? std::nullopt : std::optional(answer);
  };
}

int GameTest::RequestsTo(std::string_view operation) {
  const auto matches = [&](const std::string& url) { return url.find(operation) != std::string::npos; };
  return int(std::ranges::count_if(game->Network().Urls(), matches));
}

void GameTest::Shot(const std::string& name) {
  if (const char* folder = std::getenv("QUILLMAR_SHOTS")) game->Shot(std::string(folder) + "/" + name + ".png");
}
