#include "fight/bout_test.h"

#include "domain/domain_cache.h"
#include "domain/player/player.h"

namespace {

using Side = BoutTest::Side;

struct Strike {
  friend void PrintTo(const Strike& strike, std::ostream* out) { *out << strike.id; }

  const char* id;
  /// A combination that only lands its second hit is worth the second number.
  int points;
  int latePoints = points;
};

constexpr Strike kStrikes[] = {{"ab_11", 1}, {"ab_12", 1}, {"ab_13", 2},    {"ab_21", 2},
                               {"ab_22", 1}, {"ab_23", 3}, {"ab_31", 3},    {"ab_32", 2, 3},
                               {"ab_33", 3}, {"ab_41", 2}, {"ab_42", 1},    {"ab_43", 1, 3},
                               {"ab_51", 3}, {"ab_61", 3}, {"ab_52", 2, 1}, {"ab_53", 3, 1}};
/// The bodies stop 180 apart.
constexpr float kCloseIn = 185;

class EachStrike : public BoutTest, public testing::WithParamInterface<Strike> {
 protected:
  void SetUp() override { Begin({Move(GetParam().id)}, {Move(GetParam().id)}); }

  /// The greatest distance at which going forward is a strike, less what the fighters may drift in that frame.
  static float FullReach() {
    const Ref<Ability>& move = Left().Properties().GetCurrentAbility();
    return float((340 + move->getDynamicDistance()) * MDomainCache::player->getWaterBonus()) - 1;
  }

  void Reset(float distance) {
    Place(distance);
    Left().SetScore(0).ResetPerfectBlocks();
    Right().SetScore(0).ResetPerfectBlocks();
  }

  /// Starts a strike, and has the other fighter go back that many frames later.
  void StrikeAndDefend(Side striker, int delay) {
    Reset(std::min(FullReach(), 335.f));
    Forward(striker);
    Frames(delay);
    Backward(Other(striker));
  }
};

TEST_P(EachStrike, ScoresOnceFromFullReachAndFromCloseInOnEitherSide) {
  for (const Side side : {Side::Left, Side::Right}) {
    // A physics step falls differently on each of six frames in a row.
    for (int phase = 0; phase < 6; ++phase) {
      for (const float distance : {FullReach(), kCloseIn}) {
        SCOPED_TRACE(fmt::format("side {}, distance {}, phase {}", int(side), distance, phase));
        while (host::time::Frame() % 6 != phase) Frames();
        Reset(distance);
        Forward(side);
        ASSERT_TRUE(Fighter(side).Reveal().IsStriking);
        Settle();
        EXPECT_EQ(Fighter(side).Reveal().Score, GetParam().points);
        EXPECT_EQ(Fighter(Other(side)).Reveal().Score, 0);
      }
    }
  }
}

TEST_P(EachStrike, CanBeBlockedAndPerfectlySoWithinAWindow) {
  for (const Side side : {Side::Left, Side::Right}) {
    // One letter for each frame of delay: a perfect block, a plain one, or a hit.
    std::string outcomes;
    for (int delay = 0; delay < 26; ++delay) {
      StrikeAndDefend(side, delay);
      Settle();
      const bool perfect = Fighter(Other(side)).GetPerfectBlocks() > 0;
      outcomes += Fighter(side).Reveal().Score > 0 ? 'x' : perfect ? 'P' : 'b';
    }
    EXPECT_THAT(outcomes, testing::ContainsRegex("P{8}")) << "side " << int(side);
    EXPECT_THAT(outcomes, testing::Not(testing::ContainsRegex("P{13}")));
    EXPECT_EQ(outcomes.back(), 'x');
  }
}

TEST_P(EachStrike, LandsAsTheCounterToAPerfectBlock) {
  for (const Side side : {Side::Left, Side::Right}) {
    PPlayer& defender = Fighter(side);
    int counters = 0;
    for (int delay = 0; delay < 26; ++delay) {
      SCOPED_TRACE(fmt::format("side {}, delay {}", int(side), delay));
      StrikeAndDefend(Other(side), delay);
      // A counter thrown before the second hit of a combination would run into it.
      ASSERT_TRUE(RunUntil([&] { return IsFree(side) && !Fighter(Other(side)).Reveal().IsCombo; }));
      if (!defender.Reveal().EnhanceDistance || Scores() != std::pair(0, 0)) continue;

      ++counters;
      Forward(side);
      ASSERT_TRUE(defender.Reveal().IsStriking);
      EXPECT_FALSE(defender.Reveal().EnhanceDistance);
      Settle();
      EXPECT_THAT(defender.Reveal().Score, testing::AnyOf(GetParam().points, GetParam().latePoints));
    }
    EXPECT_GT(counters, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Moves, EachStrike, testing::ValuesIn(kStrikes), [](auto& test) { return test.param.id; });

}  // namespace
