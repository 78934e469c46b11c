/*
 * Prepares an account, settings and stored preferences in memory, then starts the game on them and
 * drives it to known screens. Launching is where these are handed over, so changes to them must
 * come before it. Clock calls keep the server from lagging behind the running game, and an earlier
 * run can be played in a forked child that shares the data folder and the server with its parent.
 */
#include "play/game_test.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/command_line.h"
#include "app/scenes/main_menu.h"
#include "framework/entities/button.h"
#include "host/core/clock.h"
#include "host/engine.h"
#include "host/storage/preferences.h"

void GameTest::SignUp(const std::string& belt, bool withBossRewards) {
  account = server.CreateAccount(belt, withBossRewards);
  preferences.Set("playerId", account.id).Set("userName", account.name);
}

namespace {

std::string ReadWhole(const std::string& path) {
  // Binary mode keeps each byte, a trailing newline included; a file that cannot be opened gives
  // an empty string.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

void GameTest::UseTransport(const std::string& transport) {
  overSockets = true;
  server.ServeSockets();
  const std::string folder = server.TlsFolder();
  settings.Set("transport", transport)
      .Set("socketPort", server.LinePort())
      .Set("socketServerName", "game.quillmar.example")
      .Set("socketTrustRoot", folder + "/ca.pem")
      .Set("socketCertificate", folder + "/client.p12")
      .Set("socketCertificatePassword", ReadWhole(folder + "/client-password"))
      .Set("exchangeServerIpv4", "127.0.0.1")
      .Set("exchangeServerIpv6", "::1")
      .Set("exchangeServerDomain", "")
      .Set("exchangePort", server.ExchangePort());
}

void GameTest::Launch() {
  // Empty preferences are not written, so a file left in the folder by an earlier run stays as it
  // is.
  if (preferences.Dump() != "{}") dataFolder.Write("preferences.json", preferences.Dump());
  LaunchOptions options{.settings = settings, .dataDir = dataFolder.Path(), .localPort = server.Port()};
  if (screenSize) options.screenSize = *screenSize;
  if (const char* size = std::getenv("QUILLMAR_SIZE")) options.screenSize = ReadScreenSize(size);
  game.emplace(DriveOptions{.launch = options, .seed = seed, .now = server.Now()});
  // A spent key starts the keys' timer on both sides: the server's must start at the game's time too.
  game->Network().beforeSending = [this](const host::HttpRequest& request) {
    if (request.url.find("chest/unlockkey") != std::string::npos) BringServerClockToTheGame();
  };
  // A socket's request passes no hook of this fixture: there the clock is moved with each second of the game's.
  if (overSockets) {
    game->runFrame = [this](host::Engine& engine) {
      BringServerClockToTheGame();
      engine.RunFrame();
    };
  }
}

void GameTest::BringServerClockToTheGame() {
  // It only goes forward; a game launched again starts behind the time that an earlier run moved it to.
  const std::int64_t now = host::clock::Now();
  // With `serverClock` at 100, a game time of 90 posts nothing, while 103 is posted and becomes
  // the new mark.
  if (now > serverClock) server.Post("debug/clock", Json::Object{{"now", now}});
  serverClock = std::max(serverClock, now);
}

void GameTest::UntilMainMenu() {
  game->UntilTrue("the main menu is usable", [&] {
    // `IsBuilt` comes first so that `Instance` is not asked for before the menu exists.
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

void GameTest::OpenTheFreeChestToItsRerollOffer() {
  StartAtMainMenu("blue");
  game->Tap("FreeChest/bg");
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  game->Tap("ChestMiddleScreen/uiElements/tap");
  game->UntilTrue("the reroll is offered", [&] { return game->Shows("Reroll Slot"); });
  game->Seconds(1);
}

void GameTest::RelaunchAfter(const std::function<void()>& play) {
  InAnotherProcess([&] {
    Launch();
    UntilMainMenu();
    play();
  });
  Launch();
  UntilMainMenu();
}

void GameTest::InAnotherProcess(const std::function<void()>& run) {
  const auto child = [&] {
    run();
    // No player quits sooner than the preferences take to reach the disk.
    host::Preferences::Current().Flush();
    // `_Exit` runs no destructors, so the child does not tear down the fixture that the parent
    // goes on using. Failed expectations in the child reach the parent only through this exit
    // code.
    std::_Exit(HasFailure() ? 1 : 0);
  };
  // The fast style forks right here; the threadsafe one would run the test again from its start in
  // the child.
  GTEST_FLAG_SET(death_test_style, "fast");
  ASSERT_EXIT(child(), testing::ExitedWithCode(0), "");
  // Otherwise the next `Launch` would write the sign-up's preferences over those the child saved.
  preferences = Json::Object();
}

void GameTest::UntilReloaded() {
  // The overlay must be seen first, or waiting for it to go would succeed before the reload began.
  game->Until("RECONNECT");
  game->UntilGone("RECONNECT");
}

void GameTest::AnswerWith(std::string operation, host::HttpResponse answer) {
  // Captured by copy, as the hook outlives this call.
  game->Network().intercept = [operation, answer](const host::HttpRequest& request) {
    return request.url.find(operation) == std::string::npos ? std::nullopt : std::optional(answer);
  };
}

int GameTest::RequestsTo(std::string_view operation) {
  // A plain substring match: "shop/redeem" would count "shop/redeemchest" too.
  const auto matches = [&](const std::string& url) { return url.find(operation) != std::string::npos; };
  return int(std::ranges::count_if(game->Network().Urls(), matches));
}

void GameTest::Shot(const std::string& name) {
  if (const char* folder = std::getenv("QUILLMAR_SHOTS")) game->Shot(std::string(folder) + "/" + name + ".png");
}
