/*
 * Checks what a bout's win and lose screens show and at which moment, and whether the client still
 * agrees with the server once they are left. A scenario enters a match and wins or loses it
 * through EndScreenTest, or runs the pipeline that spawns the win screen itself; the latter way
 * reports nothing, so such scenarios look at the screen alone. At then moves on to moments of the
 * reveal, with times that only grow within one screen. WinScreens adds helpers for a level that is
 * not finished yet, while the lose scenarios use the plain fixture under a second name.
 */
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "fight/end_screens/endless_screens.h"
#include "play/end_screen_test.h"
#include "progression/model/tournament_challenge.h"
#include "support/logged_errors.h"
#include "support/records/reading.h"

namespace {

class WinScreens : public EndScreenTest {
 protected:
  /// Puts the screen up without the server, for a level of two matches that has only begun.
  template <class Kind>
  void WinFirstOfTwo(const std::string& id) {
    // Replaces the fixture's tournament. The id goes into the JSON as it is, so it must hold no
    // quotes or backslashes.
    tournament = Read<Kind>(R"({"id": ")" + id + R"(", "belt": "red", "levels": 2, "aisLevels": ["lvl1", "lvl1"],
                                "rewards": [{"name": "valute", "type": "spark", "count": 5}], "currentChallenge": [],
                                "tournamentLevels": [{"aisLevels": ["lvl1", "lvl1"], "challenges": []}]})");
    New<PIPELINE_SPAWN_WIN_SCREEN>(Stage().fightUI, tournament, nullptr, New<Reward>("medal", 1),
                                   RewardList{New<Reward>("drop", 7)}, std::nullopt, Stage().playerL, Stage().playerR)
        ->Execute();
    UntilScreen();
  }

  // Expects the screen of WinFirstOfTwo: "+7" is the drop handed to the pipeline, not the 5 sparks
  // that the tournament itself lists, and the progress stands at 1 of 2 matches.
  void ExpectParticlesAndOneButton() {
    At(5);
    EXPECT_EQ(game->TextOf("Reward: 0/count"), "+7");
    EXPECT_TRUE(HasButtons());
    EXPECT_FALSE(game->Find("EndScreen/FightAgain"));
    EXPECT_EQ(tournament->getProgress(), 1);
  }
};

TEST_F(WinScreens, TheNextMatchIsOfferedOnlyOnceItsOpponentHasCome) {
  Enter("red", "element_red_1");
  Win(6, 5);
  EXPECT_EQ(game->TextOf("scorePlayer") + game->TextOf("separator") + game->TextOf("scoreOpponent"), "6-5");
  EXPECT_EQ(ColorOf("separator"), ColorOf("scorePlayer"));
  // Colours are compared by their stronger channel, so a change of shade does not break the check.
  EXPECT_GT(ColorOf("scoreOpponent").g, ColorOf("scoreOpponent").r);

  // Raised only after the win, so that the reveal gets well under way before the next opponent is
  // there.
  game->Network().latency = 120;
  At(0.6f);
  EXPECT_EQ(tournament->getProgress(), 0);
  At(2.6f);
  EXPECT_EQ(tournament->getProgress(), 1);
  EXPECT_EQ(MDomainCache::player->getWins(), WinsOnServer());
  EXPECT_FALSE(HasButtons());
  // The icon changes with the opponent's arrival: replay until then, next afterwards, and no
  // buttons before.
  EXPECT_EQ(SpriteOf("FightAgain/icon"), "Button_Replay");

  At(3.1f);
  EXPECT_TRUE(HasButtons());
  EXPECT_EQ(SpriteOf("FightAgain/icon"), "Button_Next");
  ExpectInStepWithServer();
}

TEST_F(WinScreens, AFinishedLevelCelebratesAndThenShowsItsChestAndMedals) {
  Enter("red", "normal_red_1", 1);
  Win();
  // Three moments pin the order of the reveal: medals without a chest at 2.9, the chest without
  // sparks at 3.9, the sparks at 5.5. The checks for absence fail if a stage comes early.
  At(2.9f);
  for (const char* effect : {"Fireworks", "Sun_Shines_01", "Star_01_Anim_06"})
    EXPECT_TRUE(game->Find(effect)) << effect;
  EXPECT_EQ(game->TextOf("medalAmount"), "+ 2 medals");
  EXPECT_FALSE(game->Find("content/Chest"));

  At(3.9f);
  EXPECT_TRUE(game->Find("MainRewards/content/Chest/silver"));
  EXPECT_FALSE(game->Find("Level_WeldSparks"));
  EXPECT_LT(game->CenterOf("content/Particle").x, game->CenterOf("content/Chest").x) << "the chest is in the middle";

  At(5.5f);
  EXPECT_TRUE(game->Find("Level_WeldSparks"));
  // With no FightAgain beside it, the remaining button stands in the middle.
  EXPECT_EQ(game->Get("EndScreen/MainMenu").Position().x, 0);
  EXPECT_FALSE(game->Find("EndScreen/FightAgain"));
  ExpectInStepWithServer();
}

TEST_F(WinScreens, WithoutAMedalTheBarStaysStill) {
  Enter("red", "difference_red_1");
  // No medal and empty reward lists. The sparks are looked for at 5.5, when the finished level
  // above already shows them.
  New<PIPELINE_SPAWN_WIN_SCREEN>(Stage().fightUI, tournament, nullptr, nullptr, RewardList(), RewardList(),
                                 Stage().playerL, Stage().playerR)
      ->Execute();
  UntilScreen();
  At(5.5f);
  EXPECT_EQ(game->TextOf("medalAmount"), "+ 0 medals");
  EXPECT_GT(ColorOf("medalAmount").r, ColorOf("medalAmount").g);
  EXPECT_FALSE(game->Find("Level_WeldSparks"));
  EXPECT_TRUE(HasButtons());
}

TEST_F(WinScreens, ABossRevealOfAnUnfinishedLevelSkipsTheMainRewards) {
  Enter("red", "normal_red_1");
  WinFirstOfTwo<TournamentNormal>("normal_boss_final");
  EXPECT_EQ(game->TextOf("additionalDataHolder/score"), "rounds");
  ExpectParticlesAndOneButton();
}

TEST_F(WinScreens, AChallengeRevealOfAnUnfinishedLevelSkipsTheMainRewards) {
  Enter("red", "normal_red_1");
  WinFirstOfTwo<TournamentChallenge>("challenge_red_1");
  ExpectParticlesAndOneButton();
}

TEST_F(WinScreens, AFailedOpponentRequestEndsInTheMenus) {
  Enter("red", "element_red_1");
  // Stays alive to the end of the scenario, so that it spans both the failing request and the way
  // back to the menus.
  const LoggedErrors failures;
  AnswerWith("ai/getai", {.status = 500});
  Win();
  game->UntilGone("EndScreen");
  game->UntilGone("RECONNECT");
  EXPECT_TRUE(SMainMenu::Instance().IsActive());
  EXPECT_TRUE(MCamera::Main()->IsOrtographic());
  // The win counts although the opponent after it never came.
  EXPECT_EQ(Find("element_red_1")->getProgress(), 1);
  EXPECT_EQ(MDomainCache::player->getWins(), WinsOnServer());
  ExpectInStepWithServer();
}

TEST_F(WinScreens, AReloadDuringABeltsRevealStillEndsWithTheChestAndTheButton) {
  Enter("red", "boss_red");
  Win();
  // Interrupts the reveal before its chest. After the reload the chest and the button must be
  // there within half a second, not after another full reveal.
  At(1);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("MainRewards/content/Chest/epic"));
  EXPECT_TRUE(HasButtons());
  EXPECT_EQ(MDomainCache::player->getWins(), WinsOnServer());
  ExpectInStepWithServer();
}

using LoseScreens = EndScreenTest;

TEST_F(LoseScreens, ATieIsRedAndTheButtonsWaitTheirTurn) {
  Enter("red", "normal_red_1");
  Lose(5, 5);
  EXPECT_GT(ColorOf("scorePlayer").r, ColorOf("scorePlayer").g);
  EXPECT_THAT(game->TextOf("Tips/tipText"), testing::HasSubstr("Tip:"));

  // A tap at 0.8 comes too early and must do nothing; the same tap 0.6 seconds later closes the
  // screen. One losematch in all shows that the early tap reported no second loss.
  At(0.8f);
  game->Tap("MainMenu/button");
  EXPECT_TRUE(game->Find("EndScreen"));
  game->Seconds(0.6f);
  game->Tap("MainMenu/button");
  game->Frames(2);
  EXPECT_FALSE(game->Find("EndScreen"));
  EXPECT_EQ(RequestsTo("losematch"), 1);
  ExpectInStepWithServer();
}

TEST_F(LoseScreens, ABossShowsTheRoundsRatherThanTheLastRoundsPoints) {
  Enter("red", "boss_red");
  // Set before Lose, since the screen takes its score from them: 1-2 in rounds, although the last
  // round ended 3-11.
  Stage().playerL->Reveal().RoundWins = 1;
  Stage().playerR->Reveal().RoundWins = 2;
  Lose(3, 11);
  EXPECT_EQ(game->TextOf("additionalDataHolder/score"), "rounds");
  EXPECT_EQ(game->TextOf("scorePlayer") + game->TextOf("separator") + game->TextOf("scoreOpponent"), "1-2");
  LeaveEndScreen();
  ExpectInStepWithServer();
}

TEST_F(LoseScreens, AChallengeIsJudgedByThePointsReceived) {
  Enter("orange", "challenge_orange_1");
  // The player leads 9 to 2 and still gets the lose screen. The two marks differ, so each
  // requirement is judged by itself.
  Lose(9, 2);
  At(1.2f);
  EXPECT_FALSE(game->Find("challengesHolder/Challenges 0"));
  At(4);
  EXPECT_EQ(game->Get("EndScreen/Challenges").Scale().x, 1);
  EXPECT_EQ(SpriteOf("challengesHolder/Challenges 0/grid/check: 1/checkImg"), "X_Mark");
  EXPECT_EQ(SpriteOf("challengesHolder/Challenges 0/grid/check: 2/checkImg"), "Check_Mark");
  LeaveEndScreen();
  ExpectInStepWithServer();
}

TEST_F(LoseScreens, ARunHandsOutItsOwnRewardsOnce) {
  Enter("orange", "golden_orange_1");
  // The two golden grants add up by type, 10 + 5 sparks and 1 key. The 1000 sparks belong to the
  // other kind of run and must not show up here.
  PLSGolden::addRewards({New<Reward>("spark", 10)});
  PLSGolden::addRewards({New<Reward>("spark", 5), New<Reward>("key", 1)});
  PLSSurvival::addRewards({New<Reward>("spark", 1000)});
  const int sparks = MDomainCache::player->getParticlesByType("spark");
  Lose();
  EXPECT_EQ(game->TextOf("Reward: 0/count"), "+15");
  EXPECT_EQ(game->TextOf("Reward: 1/count"), "+1");
  At(1.5f);
  EXPECT_FALSE(game->Find("Fireworks"));

  // A second loss with nothing newly earned must show no rewards and leave the sparks at 15 above
  // the start, not 30.
  game->Get("EndScreen").Destroy();
  game->Frames();
  Lose();
  EXPECT_FALSE(game->Find("rewardsText"));
  EXPECT_EQ(MDomainCache::player->getParticlesByType("spark"), sparks + 15);
}

TEST_F(LoseScreens, ARunThatWonAChestFetchesItOnLeaving) {
  Enter("orange", "survival_orange_1");
  WinUnseen(5);
  Lose();
  At(8);
  EXPECT_EQ(game->TextOf("highScore/highScore"), "NEW RECORD:");
  EXPECT_TRUE(game->Find("MainRewards/content/Chest"));
  // Counted just before leaving, so that fetches made during the wins do not matter.
  const int fetches = RequestsTo("chest/getmy");
  game->Tap("MainMenu/button");
  game->UntilGone("EndScreen");
  EXPECT_EQ(RequestsTo("chest/getmy"), fetches + 1);
  ExpectInStepWithServer();
}

}  // namespace
