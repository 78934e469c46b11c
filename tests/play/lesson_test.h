// A white belt's account as the tutorial tournaments leave it, for the played tests of the lessons.
#pragma once

#include <string>

#include "domain/player_prefs.h"
#include "host/ui/button.h"
#include "play/game_test.h"

class LessonTest : public GameTest {
 protected:
  /// Signs up a white belt who has won the tutorial tournaments up to that one, and opened their chests, on the server.
  void WinTutorialsUpTo(int tournament, int rock = 0) {
    SignUp("white");
    if (rock > 0) server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", "rock").Set("count", rock));
    OpenLessonChest();
    for (int won = 2; won <= tournament; ++won) {
      const Json::Object win{
          {"playerId", account.id}, {"tournamentId", "tutorial_white_" + std::to_string(won)}, {"belt", "white"}};
      ASSERT_NE(server.Post("tournament/wonmatch", win)["parram"], Json(false)) << won;
      OpenLessonChest();
    }
  }

  /// As the chest lesson does: with a key, and then every prize.
  void OpenLessonChest() {
    server.Post("chest/unlockkey", Json().Set("playerId", account.id).Set("slotId", "0"));
    for (int row = 0; row < 4; ++row) {
      server.Post("chest/getitem", Json().Set("playerId", account.id).Set("slotId", "0").Set("slotRow", row));
    }
  }

  static std::string Step() { return MPlayerPrefs::Instance().GetTutorialStep(); }
  /// Whether the tournament box's FIGHT takes taps.
  bool FightIsOpen() const { return game->Get("fightBtn").Require<host::Button>().IsEnabled(); }
};
