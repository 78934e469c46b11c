#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/bout_test.h"
#include "support/node_contents.h"

namespace {

using Reach = BoutTest;
using PendingTimers = BoutTest;

TEST_F(Reach, EachTestKeepsItsOwnMargin) {
  Begin({Move("ab_33")}, {Move("ab_33")});
  const Ref<Ability> move = Left().Properties().GetCurrentAbility();
  const double water = MDomainCache::player->getWaterBonus();
  const auto reach = [&](float margin) {
    return float((PlayerProperties::EQUILIBRIUM - margin + move->getDynamicDistance()) * water +
                 move->getWaterBonusVelocity());
  };
  host::Node& indicator = NodeAt(Left().Root()->GetNode(), "playerBodyContainer/RangeIndicator/rangeIndicator");

  struct Case {
    float distance;
    /// The hint shows a strike; a tap strikes; a clash may be started.
    bool hint, strike, clash;
  };
  for (const Case& test : {Case{reach(20) - 1, true, true, true}, Case{reach(20) + 1, false, true, true},
                           Case{reach(10) + 1, false, false, true}, Case{reach(7) + 1, false, false, false}}) {
    SCOPED_TRACE(test.distance);
    Place(test.distance);
    Frames(2);
    EXPECT_EQ(AlphaOf(indicator) == 255, test.hint);
    EXPECT_EQ(Left().StrikingDistance(Right()), test.clash);
    Forward();
    EXPECT_EQ(Left().Reveal().IsStriking, test.strike);
  }

  // A boost dash is judged from the bare reach, without the water bonus.
  Place(900);
  Left().IncrementComboDashForward();
  const double band = PlayerProperties::EQUILIBRIUM - 20 + move->getDynamicDistance() + 90;
  EXPECT_FALSE(Left().ConditionDashBoost(move, float(band - 1), Right()));
  EXPECT_TRUE(Left().ConditionDashBoost(move, float(band + 1), Right()));
}

TEST_F(PendingTimers, AreNeverCancelled) {
  Begin({}, {});

  // The bonus of a second perfect block closes when that of the first does.
  Place(600);
  Left().PerfectBlock(Right());
  Seconds(0.5f);
  Left().PerfectBlock(Right());
  Seconds(0.1f);
  EXPECT_TRUE(Left().Reveal().EnhanceDistance);
  Seconds(0.15f);
  EXPECT_FALSE(Left().Reveal().EnhanceDistance);

  // A chain ends 0.6 s after its first move, however many follow.
  Place(600);
  Left().IncrementComboDashForward().ComboDashForwardTimer(Right());
  Seconds(0.4f);
  Left().IncrementComboDashForward().ComboDashForwardTimer(Right());
  Seconds(0.15f);
  EXPECT_EQ(Left().Properties().ComboDashForward, 2);
  Seconds(0.1f);
  EXPECT_EQ(Left().Properties().ComboDashForward, 0);

  // Of two unlocks, only the later one gives the input back.
  Place(600);
  Left().DashForward().Unlocker(0.3f, -1, false, false).Unlocker(0.9f, -1, false, false);
  EXPECT_EQ(Left().Properties().UnlocksActive, 2);
  ASSERT_TRUE(RunUntil([] { return Left().Properties().UnlocksActive == 1; }));
  EXPECT_TRUE(Left().Properties().InputLocked);
  ASSERT_TRUE(RunUntil([] { return Left().Properties().UnlocksActive == 0; }));
  EXPECT_FALSE(Left().Properties().InputLocked);

  // Once the animation is over, an unlock has nothing to wait for and changes nothing.
  Place(600);
  Left().Unlocker(0.5f, -1, false, false);
  EXPECT_EQ(Left().Properties().UnlocksActive, 0);
  EXPECT_FALSE(Left().Properties().InputLocked);
}

}  // namespace
