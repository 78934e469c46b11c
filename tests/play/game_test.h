// The fixture of the played scenarios: the real game against the real stand-in server.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "support/standin_server.h"
#include "support/temp_folder.h"

/// A test starts the game once, and then plays it through `game`:
///
///     StartAtMainMenu("yellow");
///     game->Tap("ChooseShop/action");
///     Shot("shop");
class GameTest : public testing::Test {
 protected:
  GameTest() = default;
  /// The server's chance and the game's follow this seed, in place of the usual one.
  explicit GameTest(std::uint64_t seed) : server(StandinOptions{.seed = int(seed)}), seed(seed) {}

  /// Makes an account on the server and stores its identity for the game. Change it there before `Launch`, if need be.
  void SignUp(const std::string& belt = "yellow", bool withBossRewards = false);
  /// Starts the game on the server's clock. No frame has run yet. Without `SignUp` it is a first run.
  void Launch();
  /// Runs until the splash is gone and the main menu takes taps and swipes.
  void UntilMainMenu();
  /// The three steps above.
  void StartAtMainMenu(const std::string& belt = "yellow", bool withBossRewards = false);
  /// A blue player's free chest opened until its first card stands and the reroll is offered under it.
  void OpenTheFreeChestToItsRerollOffer();

  /// Before `Launch`: has the game speak "socketOld" (the line protocol) or "socket" (with the length-prefixed
  /// exchange) to the stand-in, which then serves both, with credentials of this run.
  void UseTransport(const std::string& transport);

  /// Plays an earlier run of the game in another process, which ends as if it were killed, from `Launch` to the end of
  /// `play`. Then starts the game again and runs until the main menu takes taps. Nothing may have been launched before.
  void RelaunchAfter(const std::function<void()>& play);
  /// Runs `run` in another process, which then ends as if it were killed, keeping only what reached the disk and the
  /// server. Nothing may have been launched before.
  void InAnotherProcess(const std::function<void()>& run);

  /// Runs until the reload's overlay has come and gone.
  void UntilReloaded();
  /// From now on, requests with these words in their address get this answer, in place of any set earlier.
  void AnswerWith(std::string operation, host::HttpResponse answer);
  static host::HttpResponse Answered(std::string body) { return {.status = 200, .body = std::move(body)}; }
  /// How many requests since the launch had these words in their address, resends included.
  int RequestsTo(std::string_view operation);

  /// Lets the requests under way finish. Then the client's belt, balances, medals, loadout, chests, elixirs and
  /// tournaments must be what a fresh load would give.
  void ExpectInStepWithServer();

  /// Writes NAME.png, but only when QUILLMAR_SHOTS names a folder. QUILLMAR_SIZE, such as 540x1170, sets the screen.
  void Shot(const std::string& name);

  StandinServer server;
  TempFolder dataFolder;
  StandinAccount account;
  /// What `Launch` starts the game with: the settings file's content, and the stored preferences.
  Json settings = Json::Object();
  Json preferences = Json::Object();
  /// The screen's size in pixels, where QUILLMAR_SIZE sets none.
  std::optional<Vec2> screenSize;
  std::optional<Driver> game;

  /// The server's clock stands still, and the game's runs with the frames. Where what grows with time must agree
  /// (the keys' timer, a closure that has run out), the server's is moved to the game's.
  void BringServerClockToTheGame();

 private:
  std::uint64_t seed = 1;
  std::int64_t serverClock = server.Now();
  bool overSockets = false;
};
