/*
 * Feeds score updates to a row of challenge boxes and reads it back as letters after a stretch of
 * game time. Build makes a new row and clears the timing kept by the class of the marks, so delays
 * in one case do not carry into the next.
 */
#include "fight/presentation/challenges/challenge_row.h"

#include "fight/presentation/challenge_marks.h"
#include "progression/model/challenge_on_tournament.h"
#include "support/framework_test.h"

namespace {

class ChallengeRow : public FrameworkTest {
 protected:
  void Build(const std::string& type, int count) {
    const auto challenge = New<ChallengeOnTournament>(type, count, count);
    row = New<PChallenges>(MFactory::NULL_WORLD(nullptr))->SetSharedData(challenge).Render().Populate();
    PChallengeCheck::ResetTimeSinceLastUpdated();
  }

  std::string MarksAfter(float seconds) {
    Seconds(seconds);
    return MarksOf(row->Root()->GetNode());
  }

  Ref<PChallenges> row;
};

TEST_F(ChallengeRow, ShowsNewMarksOneAfterAnother) {
  Build("rh", 4);
  row->UpdateFullRecieve(2);
  // Nothing shows at 0.5 s; the first cross is there by 0.7 s and the second by 0.9 s.
  EXPECT_EQ(MarksAfter(0.5f), "....");
  EXPECT_EQ(MarksAfter(0.2f), "x...");
  EXPECT_EQ(MarksAfter(0.2f), "xx..");

  row->UpdateFullRecieve(3);
  EXPECT_EQ(MarksAfter(0.5f), "xx..");
  EXPECT_EQ(MarksAfter(0.2f), "xxx.");
}

TEST_F(ChallengeRow, FollowsTheLeadEitherWay) {
  Build("sd", 10);
  // 9 to 2 gives seven ticks, 2 to 5 three crosses, and a level score empties the row.
  for (const auto& [left, right, marks] : {std::tuple{9, 2, "vvvvvvv..."}, std::tuple{2, 5, "xxx......."},
                                           std::tuple{4, 4, ".........."}, std::tuple{10, 0, "vvvvvvvv.."}}) {
    row->UpdateScoreDifference(left, right);
    EXPECT_EQ(MarksAfter(3), marks);
  }
}

TEST_F(ChallengeRow, LeavesABoxEmptyThatWasEmptiedWhileItsMarkWasOnItsWay) {
  Build("sd", 3);
  row->UpdateScoreDifference(2, 0);
  EXPECT_EQ(MarksAfter(0.7f), "v..");
  row->UpdateScoreDifference(2, 2);
  EXPECT_EQ(MarksAfter(2), "...");
}

TEST_F(ChallengeRow, JudgesEveryBoxAtTheEnd) {
  for (const auto& [type, won, marks] :
       {std::tuple{"sd", true, "vvvv"}, std::tuple{"sd", false, "xxxx"}, std::tuple{"pb", false, "vvxx"},
        std::tuple{"rh", true, "xvvv"}, std::tuple{"hw-ab_1-Jab", false, "vvvx"},
        std::tuple{"hw-ab_2-Kick", false, "...."}}) {
    Build(type, 4);
    // The 2 counts for pb, the 1 for rh, and the map for hw: three hits with ab_1 tick three
    // boxes.
    row->UpdateAll(won, 2, 1, {{"ab_1", 3}});
    EXPECT_EQ(MarksAfter(2), marks) << type;
  }
}

}  // namespace
