#include "play/game_test.h"

#include <algorithm>
#include <cstdlib>

#include "app/command_line.h"
#include "app/scenes/main_menu.h"
#include "framework/entities/button.h"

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
