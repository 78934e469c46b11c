/*
 * Plays fights with challenge tournaments and checks that the rows on the display agree with what
 * the tournament itself decides. Hits are scored through the fixture, Row reads the boxes as
 * letters, and checkWinCondition is asked about the same counts. The last test leaves the fight
 * out and drives the warning popup alone.
 */
#include "fight/presentation/challenge_marks.h"
#include "fight/presentation/challenges/hit_with_popup.h"
#include "fight/presentation/panels/additional_fight_ui.h"
#include "fight/presentation/staged_fight_test.h"
#include "framework/entities/canvas.h"
#include "progression/model/tournament_challenge.h"

namespace {

class FightChallenges : public StagedFightTest {
 protected:
  static std::string Row(int i, const char* panel = "ChallengeUI") {
    return MarksOf(OnHud(fmt::format("{}/ChallengesRoot/Challenges {}", panel, i)));
  }
};

TEST_F(FightChallenges, HitsAndReceivedPointsAreCountedAfreshInEveryFight) {
  const auto tournament = MakeTournament<TournamentChallenge>("challenge", R"([
    {"challengeType": "hw-ab_11-Kizami Tsuki", "count": 2}, {"challengeType": "rh", "count": 3}])");
  // Both rounds share one tournament, so a count left over from the first fight would show as
  // extra marks in the second.
  for (int fight = 0; fight < 2; ++fight) {
    Begin({}, {}, tournament);
    Score(Side::Left);
    Score(Side::Right);
    EXPECT_EQ(Row(0) + " " + Row(1), "v. x..");
    // Leading 2 to 1 is not enough while only one of the two hits has been landed.
    EXPECT_FALSE(tournament->checkWinCondition(2, 1));
    Score(Side::Left);
    EXPECT_EQ(Row(0), "vv");
    EXPECT_TRUE(tournament->checkWinCondition(2, 1));
  }

  Scene().additionFightUI->Reset();
  EXPECT_EQ(Row(0) + " " + Row(1), ".. ...");
  // The same score that won above fails now, because Reset also clears the counts behind the
  // boxes.
  EXPECT_FALSE(tournament->checkWinCondition(2, 1));
}

TEST_F(FightChallenges, OnlyTheAbilityThatIsAskedForCounts) {
  Begin({.move = Move("ab_12")}, {},
        MakeTournament<TournamentChallenge>("challenge", R"([{"challengeType": "hw-ab_11-Jab", "count": 2}])"));
  Score(Side::Left);
  // Without a point scored, the empty row would prove nothing.
  ASSERT_GT(Scores().first, 0);
  EXPECT_EQ(Row(0), "..");
}

TEST_F(FightChallenges, APerfectBlockIsTicked) {
  const auto tournament = MakeTournament<TournamentChallenge>("challenge", R"([{"challengeType": "pb", "count": 1}])");
  Begin({}, {}, tournament);
  EXPECT_FALSE(tournament->checkWinCondition(1, 0));
  Place(325);
  Forward(Side::Right);
  Frames(6);
  Backward();
  Seconds(1.5f);
  EXPECT_EQ(Row(0), "v");
  EXPECT_TRUE(tournament->checkWinCondition(1, 0));
}

TEST_F(FightChallenges, TheLeadIsShownForWhoeverHasIt) {
  Begin({}, {}, MakeTournament<TournamentSDProgress>("d", R"([{"challengeType": "sd", "count": 8}])"));
  for (const auto& [scorer, marks] :
       {std::pair{Side::Left, "v......."}, {Side::Right, "........"}, {Side::Right, "x......."}}) {
    // The score runs on through the loop: 1 to 0 gives a tick, 1 to 1 nothing, 1 to 2 a cross.
    Score(scorer);
    EXPECT_EQ(Row(0, "ScoreDifferenceProgressUI"), marks);
  }
}

TEST_F(FightChallenges, TheWarningShowsUpToFiveKnownAbilitiesAndClosesOnATap) {
  const auto popup = New<PChallengeHitWithPopup>(MFactory::NULL_WORLD(nullptr)->AddRaycaster());
  const auto icons = [&] {
    std::vector<std::string> shown;
    for (const Ref<host::Node>& image : NodeAt(popup->Root()->GetNode(), "bg/images").Children()) {
      if (image->IsActive()) shown.push_back(SpriteOn(*image));
    }
    return shown;
  };

  // An unknown id is left out and takes up no icon.
  popup->SetSharedData({"ab_11", "no such move"}).Render();
  EXPECT_THAT(icons(), testing::ElementsAre(Move("ab_11")->getIcon()));
  TapAt({0.5f, 0.9f});
  Frames();
  EXPECT_FALSE(popup->IsActive());

  popup->SetSharedData({"ab_11", "ab_12", "ab_13", "ab_21", "ab_22", "ab_23"}).Update().Show();
  EXPECT_THAT(icons(), testing::SizeIs(5));
  // Going from five icons to one shows that Update also turns off the images it no longer needs.
  popup->SetSharedData({"ab_13"}).Update();
  EXPECT_THAT(icons(), testing::ElementsAre(Move("ab_13")->getIcon()));
  Tap(NodeAt(popup->Root()->GetNode(), "bg/Close"));
  EXPECT_FALSE(popup->IsActive());
}

}  // namespace
