/*
 * Plays each kind of ending on the fixture's stage and watches its screen for seven seconds. A row
 * of the table picks the belt, the tournament, the wins before it and the outcome, and gives the
 * sprites and the time of the buttons to expect. The fixture counts the screen's age from its
 * coming up, so ages must be asked for in rising order. Leaving the screen comes last, before
 * client and server are compared.
 */
#include <fmt/core.h>

#include "play/end_screen_test.h"

namespace {

struct Ending {
  const char* name;
  const char* belt;
  const char* tournament;
  int earlierWins;
  bool won;
  const char* outcome;
  const char* medal;
  /// When the buttons begin to grow, in seconds after the screen came up.
  float buttonsAt;
};

// PrintToStringParamName names the cases through this, so the names must be unique and made of
// letters, digits or underscores.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

const Ending kEndings[] = {
    {"WinMatch", "red", "normal_red_1", 0, true, "WinScreen_Win", "NORMAL", 0.9f},
    {"WinLevel", "red", "normal_red_1", 1, true, "WinScreen_Win", "NORMAL", 4.9f},
    {"WinElement", "red", "element_red_1", 1, true, "WinScreen_Win", "ELEMENT_fire", 4.9f},
    {"WinGoldenProgress", "red", "flash_red_1", 1, true, "WinScreen_Win", "GOLDEN_PROGRESS", 0.9f},
    {"WinByLead", "red", "difference_red_1", 0, true, "WinScreen_Win", "CHALLENGE", 4.9f},
    {"WinTutorial", "white", "tutorial_white_2", 0, true, "WinScreen_Win", "TUTORIAL", 4.9f},
    {"WinBoss", "green", "boss_green", 0, true, "WinScreen_Win", "BOSS", 4.5f},
    {"WinFinal", "dan2", "normal_boss_final", 0, true, "WinScreen_Win", "NORMAL", 4.5f},
    {"WinChallenges", "blue", "challenge_blue_1", 3, true, "WinScreen_Challenge_Completed", "CHALLENGE", 6},
    {"LoseFirstMatch", "red", "element_red_1", 0, false, "WinScreen_Lose", "ELEMENT_fire", 1},
    {"LoseLaterMatch", "red", "flash_red_1", 2, false, "WinScreen_Lose", "GOLDEN_PROGRESS", 1.5f},
    {"LoseBoss", "red", "boss_red", 0, false, "WinScreen_Lose", "BOSS", 1.5f},
    {"LoseChallenge", "orange", "challenge_orange_1", 0, false, "WinScreen_Challenge_Failed", "CHALLENGE", 1.5f},
    {"LoseChallenges", "blue", "challenge_blue_1", 3, false, "WinScreen_Challenge_Failed", "CHALLENGE", 1.5f},
    {"EndEmptyRun", "orange", "golden_orange_1", 0, false, "WinScreen_Game_Over", "GOLDEN_ENDLESS", 1},
    {"EndRecordRun", "orange", "golden_orange_1", 3, false, "WinScreen_Highscore", "GOLDEN_ENDLESS", 3.5f},
    {"EndRunWithChest", "orange", "survival_orange_1", 5, false, "WinScreen_Highscore", "SURVIVAL", 3.5f},
};

class EndScreenGallery : public EndScreenTest, public testing::WithParamInterface<Ending> {};

TEST_P(EndScreenGallery, ShowsItsOutcomeAndThenItsButtons) {
  const Ending& ending = GetParam();
  // A name that starts with "End" marks an endless run, whose wins are reported after entering
  // instead of being granted before the start.
  const bool isRun = std::string_view(ending.name).starts_with("End");
  Enter(ending.belt, ending.tournament, isRun ? 0 : ending.earlierWins);
  if (isRun) WinUnseen(ending.earlierWins);
  ending.won ? Win() : Lose();
  EXPECT_EQ(SpriteOf("outcome/victory"), ending.outcome);
  EXPECT_EQ(SpriteOf("tournamentType/medal"), std::string("Medal_") + ending.medal);

  for (int tenths = 1; tenths <= 70; ++tenths) {
    const float age = float(tenths) / 10;
    At(age);
    // Readings within 0.15 s of the due time are left out: for 0.9 s, there must be no buttons at
    // 0.7 and there must be at 1.1, while 0.8 to 1.0 go unchecked.
    if (std::abs(age - ending.buttonsAt) > 0.15f) {
      ASSERT_EQ(HasButtons(), age > ending.buttonsAt) << "at " << age << " s";
    }
    if (tenths % 7 == 0) Shot(fmt::format("end_{}_{:02}", ending.name, tenths));
  }
  EXPECT_FALSE(Stage().fightUI->IsActive());
  LeaveEndScreen();
  ExpectInStepWithServer();
}

INSTANTIATE_TEST_SUITE_P(Kinds, EndScreenGallery, testing::ValuesIn(kEndings), testing::PrintToStringParamName());

}  // namespace
