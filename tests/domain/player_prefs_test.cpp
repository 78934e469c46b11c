/*
 * Checks what the preferences singleton makes of the store beneath it: who the player is, whether
 * a match was left unfinished, and which translation is kept. The fixture holds both, so a test
 * can write a raw key and see the effect through the singleton, or the reverse.
 */
#include "domain/player_prefs.h"

#include <gtest/gtest.h>

#include "domain/constants/translation.h"
#include "host/storage/preferences.h"

namespace {

class PlayerPrefs : public testing::Test {
 protected:
  host::Preferences store{""};
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
};

TEST_F(PlayerPrefs, AMissingIdentityIsNewAndLoggedInButAClearedOneIsNot) {
  store.SetString("userName", "Ana");
  EXPECT_TRUE(prefs.PlayerLogged());
  EXPECT_EQ(store.GetString("playerId"), "NEW");
  EXPECT_FALSE(prefs.IsNewAccount("NEW", "Ana"));

  // Connecting first makes the "disconnected" below a result of NewAccount rather than of a
  // service that was never connected.
  prefs.GameServiceConnect();
  prefs.NewAccount();
  EXPECT_FALSE(prefs.PlayerLogged());
  EXPECT_EQ(prefs.GameServiceStatus(), "disconnected");
}

TEST_F(PlayerPrefs, OnlyAnOrdinaryMatchAbandonedWhileBehindIsLost) {
  const auto losesAfter = [&](const char* id, const char* belt, int left, int right) {
    prefs.SetGameStarted(id, belt);
    prefs.Score(left, 1);
    prefs.Score(right, -1);
    return prefs.ShouldLoseMatch();
  };
  // A draw is not behind, so 3:3 costs nothing, while 2:3 with the same id and belt does.
  EXPECT_FALSE(losesAfter("normal_1", "white", 3, 3));
  EXPECT_FALSE(losesAfter("boss_1", "white", 2, 3));
  EXPECT_FALSE(losesAfter("challenge_1", "white", 2, 3));
  EXPECT_FALSE(losesAfter("", "white", 2, 3));
  EXPECT_FALSE(losesAfter("normal_1", "", 2, 3));
  EXPECT_TRUE(losesAfter("normal_1", "white", 2, 3));

  prefs.SetGameEnded("normal_1", "white");
  // Side -1 scores once more after the end, which must not revive the finished match.
  prefs.Score(1, -1);
  EXPECT_FALSE(prefs.ShouldLoseMatch());
}

TEST_F(PlayerPrefs, OnlyAnotherLanguageDropsTheStoredTranslation) {
  prefs.SaveTranslation(New<Translation>("en"));
  prefs.SetNewLanguage("en");
  EXPECT_EQ(prefs.GetTranslation()->getId(), "en");
  prefs.SetNewLanguage("sr");
  EXPECT_FALSE(prefs.GetTranslation());
}

}  // namespace
