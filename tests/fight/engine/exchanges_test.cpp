/*
 * Sets two fighters at exact distances and checks single exchanges: how a tap becomes a move, what
 * a hit, block or foul is worth, and which element wins when two strikes meet. Further tests watch
 * the opponent's decisions and the camera. The pattern is to begin a bout, place the fighters,
 * queue one or two inputs and read the state some frames later, so distances and frame counts are
 * part of what is tested. The aliases of the fixture give each group a suite name without a new
 * type.
 */
#include <set>

#include "fight/bout_test.h"

#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/fighter/conflict_resolver.h"
#include "fight/engine/fighter/hit_colliders.h"
#include "framework/entities/factory.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/entities/physics_bodies.h"
#include "host/core/random.h"
#include "support/node_contents.h"
#include "support/records/reading.h"

namespace {

using Side = BoutTest::Side;
using Taps = BoutTest;
using Exchange = BoutTest;
using Opponent = BoutTest;
using BoutCamera = BoutTest;

TEST_F(Taps, StartTheirMoveInTheFrameTheyArriveIn) {
  Begin({}, {});
  Place(600);
  Forward();
  EXPECT_TRUE(Left().Reveal().IsGoingForward);

  Place(600);
  Backward();
  EXPECT_TRUE(Left().Reveal().IsGoingBackward);
  // The extra frame lets the release of the first tap arrive, so the second is refused because of
  // the running move and not for want of a new touch.
  Frames();
  Forward();
  EXPECT_FALSE(Left().Reveal().IsGoingForward) << "a move cannot be interrupted";
}

TEST_F(Taps, CountOnlyLowOnTheScreenAndOffItsMiddle) {
  Begin({}, {});
  for (const Vec2 place : {Vec2(0.5f, 0.2f), Vec2(0.8f, 0.7f), Vec2(0.2f, 0.9f)}) {
    Place(600);
    TapAt(place);
    EXPECT_FALSE(Left().Reveal().RevealIsAction()) << place.x << ", " << place.y;
  }
  // No Place() follows the last tap of the loop, so its release needs a frame before the next one.
  // That tap lies just inside both limits.
  Frames();
  TapAt({0.51f, 0.69f});
  EXPECT_TRUE(Left().Reveal().IsGoingForward);
}

TEST_F(Taps, ChooseTheMoveByDistanceChainAndCorner) {
  Begin({}, {});
  // Place() lets earlier chains run out, while Settle() between the taps waits just until the next
  // move is possible, so that the taps of one string form a chain.
  const auto velocityOf = [&](std::string_view taps, float distance, float middle) {
    Place(distance, middle);
    Frames(2);
    for (const char tap : taps) {
      Settle();
      tap == 'f' ? Forward() : Backward();
      Frames();
    }
    return Left().Properties().SharedVelocity;
  };
  EXPECT_EQ(velocityOf("f", 900, 0), 1500);
  EXPECT_EQ(velocityOf("ff", 900, 0), 1220);
  EXPECT_EQ(velocityOf("bf", 700, 0), 1220);
  // The step back changes between 360 and 361. Further down, a middle of -450 puts the player at
  // -650 or -625, close enough to the edge to shorten it.
  EXPECT_EQ(velocityOf("b", 361, 0), -850);
  EXPECT_EQ(velocityOf("bb", 400, 0), -1170);
  EXPECT_EQ(velocityOf("b", 360, 0), -820);
  EXPECT_EQ(velocityOf("b", 400, -450), -560);
  EXPECT_EQ(velocityOf("b", 350, -450), -510);
}

TEST_F(Exchange, FightersWhoStandTooCloseDriftApartUnlessCornered) {
  Begin({}, {});
  Place(250);
  Seconds(2);
  EXPECT_GT(Distance(), 330);

  Place(250, -550);
  Left().Reveal().DangerZone = true;
  Seconds(2);
  // He was placed at -550 - 125 = -675 and must not have moved: with his back to the edge, the
  // opponent does all the drifting.
  EXPECT_EQ(Left().GetPositionX(), -675);
  EXPECT_GT(Distance(), 330);
}

TEST_F(Exchange, APerfectBlockStunsOnlyAStrikeBelowItsLevel) {
  const Ref<Ability> jab = Move("ab_11");
  // The order matters, because Equip() can raise the player's block level but not lower it again.
  for (const bool outranks : {false, true}) {
    Begin({jab, jab->getLevel() + (outranks ? 3 : 0)}, {jab});
    Place(325);
    Forward(Side::Right);
    Frames(6);
    Backward();
    ASSERT_TRUE(RunUntil([] { return Left().GetPerfectBlocks() == 1; }));
    // The stun must last beyond 1.9 s and be over at 2.1 s. Without it the opponent is free before
    // the first of these.
    Seconds(1.9f);
    EXPECT_EQ(IsFree(Side::Right), !outranks);
    EXPECT_EQ(IsShowing("Stun"), outranks);
    EXPECT_FALSE(Left().Reveal().EnhanceDistance);
    Seconds(0.2f);
    EXPECT_TRUE(IsFree(Side::Right));
  }
}

TEST_F(Exchange, HeadAndTorsoEachTakeTheirOwnLimbs) {
  Begin({}, {});
  // The lambda calls itself through this variable, which is why it has a named function type and
  // captures by reference.
  const std::function<host::Node*(host::Node&, const std::string&)> find = [&](host::Node& node,
                                                                               const std::string& name) {
    if (node.Name() == name) return &node;
    for (const Ref<host::Node>& child : node.Children()) {
      if (host::Node* found = find(*child, name)) return found;
    }
    // A bare nullptr would have another type than the returns above, and the lambda's return type
    // could not be deduced.
    return static_cast<host::Node*>(nullptr);
  };
  host::Node& body = NodeAt(Left().Root()->GetNode(), "playerBodyContainer");
  host::Behaviour& head = find(body, "Head_Box")->Require<HeadCollider>();
  host::Behaviour& torso = find(body, "Torso_Box")->Require<BodyCollider>();
  struct Case {
    const char* box;
    bool head, torso;
  };
  for (const Case& test :
       {Case{"L_Fist_Box", true, false}, Case{"R_Fist_Box", false, true}, Case{"L_Foot_Box", true, false},
        Case{"R_Foot_Box", true, true}, Case{"R_Fist", false, false}}) {
    for (const bool byHead : {true, false}) {
      SCOPED_TRACE(fmt::format("{} on the {}", test.box, byHead ? "head" : "torso"));
      // At 1000 apart the fighters' own limbs reach nobody, so a point can come only from the box
      // made below.
      Place(1000);
      Left().SetScore(0);
      Right().SetScore(0);
      // One of the two boxes is on at a time, so the score tells which of them took the limb.
      head.SetEnabled(byHead);
      torso.SetEnabled(!byHead);
      // A limb of the opponent's that covers the whole of the player.
      const Ref<MBoxCollider> limb = MFactory::CreateMBoxCollider(Left().Root(), true, test.box, 0, 0, 1);
      limb->SetColliderSize(300, 3000).GetNode().SetWorldPosition({Left().GetPositionX(), 0, 0});
      Frames(3);
      EXPECT_EQ(Scores(), std::pair(0, (byHead ? test.head : test.torso) ? 1 : 0));
      // Left in place, it would go on touching the player in the following cases.
      limb->Destroy();
    }
  }
  head.SetEnabled(true);
  torso.SetEnabled(true);
}

TEST_F(Exchange, BackingIntoTheEdgeCostsAPointEvenAtZero) {
  Begin({}, {});
  // The player stands at -850, and the step back takes him over the edge near -910. After the foul
  // he must be back inside.
  Place(600, -550);
  Frames(2);
  Backward();
  ASSERT_TRUE(RunUntil([] { return RevealProperties::SOMEONE_SCORED; }));
  EXPECT_NEAR(Left().GetPositionX(), -910, 10);
  EXPECT_TRUE(IsShowing("-1_Point"));
  Settle();
  EXPECT_EQ(Scores(), std::pair(-1, 0));
  EXPECT_GT(Left().GetPositionX(), -850);

  Place(600, 600);
  Backward(Side::Right);
  Settle();
  EXPECT_EQ(Scores(), std::pair(-1, -1));
}

TEST_F(Exchange, HitsAreCountedForAChallengeFromZeroInEachFight) {
  // The second fight reuses the scene, so a count that was not cleared would start at 1.
  for (int fight = 0; fight < 2; ++fight) {
    Begin({Move("ab_12")}, {});
    Left().SetAbilityForChallenge("ab_12");
    EXPECT_EQ(Left().GetHitsWith("ab_12"), 0);
    Place(335);
    Forward();
    Settle();
    EXPECT_EQ(Left().GetHitsWith("ab_12"), 1);
  }
}

TEST_F(Exchange, EveryElementHasATrailAtEveryLevel) {
  for (const std::string element : {"fire", "water", "wind"}) {
    // A move with the element but no wanted level shows the lowest level it can have, and the loop
    // climbs from there to 13.
    Ref<Ability> move = Move("ab_11", element);
    for (int level = move->getLevel(); level <= 13; ++level) {
      Begin({Move("ab_11", element, level)}, {});
      Place(300);
      Forward();
      EXPECT_TRUE(IsShowing(fmt::format("{}_Ability {}", element, level))) << element << level;
    }
  }
}

class Clash : public BoutTest {
 protected:
  /// The opponent strikes, and the player goes forward into it that many frames later.
  void Answer(const Ref<Ability>& own, const Ref<Ability>& other, int delay, float distance = 330) {
    Begin({own}, {other});
    Place(distance);
    Forward(Side::Right);
    // Each Forward() runs a frame of its own, so with a delay of 1 the player's tap arrives two
    // frames after the opponent's.
    Frames(delay);
    Forward();
  }
};

TEST_F(Clash, WindAnswersWaterFromBeyondItsReach) {
  // At 410 apart, the same wind move becomes a strike against water, but a mere step forward
  // against fire.
  Answer(Move("ab_11", "wind"), Move("ab_33", "water"), 0, 410);
  EXPECT_TRUE(Left().Reveal().IsStriking);
  Answer(Move("ab_11", "wind"), Move("ab_33", "fire"), 0, 410);
  EXPECT_TRUE(Left().Reveal().IsGoingForward);
}

TEST_F(Clash, FireCutsThroughAStrikeThatHasOnlyJustBegun) {
  const Ref<Ability> slowFire = Move("ab_23", "fire", 7);
  Answer(slowFire, Move("ab_12", "wind"), 1);
  EXPECT_TRUE(IsShowing("Fire_Overpower"));
  Settle();
  EXPECT_EQ(Scores(), std::pair(3, 0));
  EXPECT_TRUE(Left().CanCollide());

  // The same pair five frames later: the opponent's strike is no longer new, and his hit counts
  // instead.
  Answer(slowFire, Move("ab_12", "wind"), 6);
  Settle();
  EXPECT_EQ(Scores(), std::pair(0, 1)) << "too late";

  Answer(slowFire, Move("ab_31"), 1);
  Settle();
  EXPECT_EQ(Scores(), std::pair(0, 3)) << "this kick cannot be overpowered";
}

TEST_F(Clash, StrongFireSweepsTheOtherFighterForThreePoints) {
  // One level above the fire of the previous test, the points are there in the very frame of the
  // answer, and both fighters stay locked for more than 2.2 s.
  Answer(Move("ab_23", "fire", 8), Move("ab_12"), 1);
  EXPECT_TRUE(RevealProperties::SOMEONE_OVERPOWERED);
  EXPECT_EQ(Scores(), std::pair(3, 0));
  EXPECT_EQ(Left().Properties().i, 1);
  Seconds(2.2f);
  EXPECT_FALSE(IsFree(Side::Left) || IsFree(Side::Right));
  Settle();
  EXPECT_EQ(Scores(), std::pair(3, 0));
}

TEST_F(Clash, ATieGoesToTheOpponentAndWaterOfLevelZeroHasNoWindow) {
  Begin({Move("ab_23", "fire")}, {Move("ab_23", "water")});
  Place(400);
  Forward(Side::Right);
  Frames(10);
  // The opponent's strike is already under way, so its level and the value it is compared by are
  // set by hand, before the player's tap makes the two strikes meet.
  Right().Reveal().CurrentAbility = ReadWith<Ability>(Move("ab_23", "water")->ToJson(), R"({"enchantmentLvl": 0})");
  Right().Reveal().AbFire = Left().Reveal().AbFire;
  Forward();
  EXPECT_TRUE(Left().Reveal().IsStriking);
  EXPECT_TRUE(Left().CanCollide());
  EXPECT_FALSE(Right().CanCollide());
}

TEST_F(Opponent, FollowsHisWeightsButAlwaysLeavesHisCorner) {
  Equip({Move("ab_23")});
  Load(Dummy({}, R"({"ponderPlayerState": 1})"), Practice());
  Place(350);
  // The weight on the player's state is the one given, so his move forward must turn the
  // opponent's next decision to stepping back.
  Forward();
  Frames();
  EXPECT_EQ(AIController::NEXT_DECISION, AIController::Decision::Back);

  Begin({}, {});
  Place(600);
  Seconds(2);
  EXPECT_EQ(Right().GetPositionX(), 300);
  // This puts the opponent at 700, in his corner. Without any weights he stayed where he was at
  // 300, but from here he must come out.
  Place(600, 400);
  Seconds(2);
  EXPECT_LT(Right().GetPositionX(), 600);
}

TEST_F(Opponent, WeighsReachWithWholeNumberDivisions) {
  using Decision = AIController::Decision;
  // A dumbLevel of 1 gives 4 / 1 = 4 and 1 / 12 = 0, 5 gives 0 for both, and 23 gives 4 / 23 = 0
  // and 23 / 12 = 1. A factor of 0 silences its weight, which leaves Nothing as the one decision
  // at level 5.
  struct Case {
    const char* record;
    std::set<Decision> decisions;
  };
  // The factors of reach draw from 0 to 4 / dumbLevel and from 0 to dumbLevel / 12, both divided as whole numbers.
  // He only makes up his mind, and never acts on it.
  for (const auto& [record, decisions] :
       {Case{R"({"dumbLevel": 1, "ponderPlayerInRange": 1, "timeToWait": 1000})", {Decision::Back, Decision::Nothing}},
        Case{R"({"dumbLevel": 5, "ponderPlayerInRange": 1, "timeToWait": 1000})", {Decision::Nothing}},
        Case{R"({"dumbLevel": 23, "ponderInDistance": 1, "timeToWait": 1000})",
             {Decision::Forward, Decision::Nothing}}}) {
    SCOPED_TRACE(record);
    host::random::Seed(1);
    Equip({Move("ab_33")});
    Load(Dummy({Move("ab_33")}, record), Practice());
    Settle();
    Place(340);
    std::set<Decision> seen;
    for (int frame = 0; frame < 60; ++frame) {
      Frames();
      seen.insert(AIController::NEXT_DECISION);
    }
    // The sets must be equal: each expected decision has to turn up within the 60 frames, and no
    // other may.
    EXPECT_EQ(seen, decisions);
  }
}

TEST_F(Opponent, RunsTwoDecisionLoopsInTheFirstRoundOnly) {
  Equip({});
  // Far from the player he always wants to come forward, 2 s after each of his moves.
  Load(Dummy({}, R"({"ponderInDistance": 1, "timeToWait": 2})"), Practice());
  const auto secondsUntilHeComes = [&] {
    int frames = 0;
    for (; !Right().Reveal().IsGoingForward && frames < 600; ++frames) Frames();
    return float(frames) / host::time::kFramesPerSecond;
  };
  ASSERT_TRUE(RunUntil([] { return Right().Reveal().IsGoingBackward; })) << "the opening move";
  // The loop started with the fight is out of step with the one that the opening starts.
  EXPECT_LT(secondsUntilHeComes(), 1.5f);

  AIController& ai = SFight::Instance().aiController->Controller();
  // Stopping the controller ends both loops, and reviving it starts a single one, so the full wait
  // of 2 s has to pass. Placing the fighters in between keeps that time out of the count.
  ai.DestroySelf();
  Place(900);
  ai.ReviveSelf();
  EXPECT_GE(secondsUntilHeComes(), 2);
}

TEST_F(Opponent, ABossBlocksAtTheLastMomentAndCounters) {
  host::random::Seed(1);
  Equip({Move("ab_23")});
  Load(Dummy({Move("ab_11")}, R"({"dumbLevel": 0})"), Practice());
  // They are stood within reach of each other just before the opening move sets them free.
  ASSERT_TRUE(RunUntil([] { return Left().Reveal().IsGoingBackward; }));
  // The wait lets the opening step get under way, and Stand() then cancels what is left of its
  // movement.
  Frames(15);
  Stand(350);
  Settle();
  Forward();
  ASSERT_TRUE(Left().Reveal().IsStriking);
  ASSERT_TRUE(RunUntil([] { return Scores() != std::pair(0, 0); }));
  EXPECT_EQ(Right().GetPerfectBlocks(), 1);
  EXPECT_EQ(Scores(), std::pair(0, 1));
}

TEST_F(Opponent, TakesAPlayerForAwayAfterSevenIdleSeconds) {
  Begin({}, {});
  const auto isAway = [] { return SFight::Instance().aiController->Controller().PlayerIsAfk(); };
  EXPECT_FALSE(RunUntil(isAway, 5));
  // A move starts the idle time anew. Otherwise the five seconds already waited would count, and
  // he would be taken for away during the next seven.
  Backward();
  EXPECT_FALSE(RunUntil(isAway, 7));
  EXPECT_TRUE(RunUntil(isAway, 1));
}

TEST_F(BoutCamera, FollowsTheMiddleAndZoomsByDistanceAndCorner) {
  Begin({}, {});
  FightCamera& camera = SFight::Instance().fightCamera->Controller();
  struct Case {
    float distance, middle, x, z;
  };
  // The camera is at the fighters' middle in the first three views and further back the wider they
  // stand. Near the edge it stops short, at -647 instead of -670, and is as far back as for a much
  // greater distance.
  for (const Case& view : {Case{600, 100, 100, -3500}, Case{700, 0, 0, -4130}, Case{800, -100, -100, -4400},
                           Case{340, -670, -647, -4140}}) {
    Place(view.distance, view.middle);
    Seconds(3);
    EXPECT_NEAR(MCamera::Main()->GetCameraPosition().x, view.x, 1);
    EXPECT_NEAR(MCamera::Main()->GetCameraPosition().z, view.z, 1);
  }

  camera.CameraShake(25);
  camera.SetFinishingStrike(true);
  Seconds(0.7f);
  // A finishing strike sets the zoom whatever the distance, and the shake shows as a height other
  // than 0.
  EXPECT_EQ(camera.CalculateZoom(), -2700);
  EXPECT_NE(MCamera::Main()->GetCameraPosition().y, 0);
  // The switch is shared by all cameras and stays off until the next Load(). Without it the camera
  // returns to the centre and to a fixed zoom.
  FightCamera::ENABLED = false;
  Seconds(2);
  EXPECT_NEAR(MCamera::Main()->GetCameraPosition().x, 0, 1);
  EXPECT_NEAR(camera.CalculateZoom(), -4140, 1);
}

}  // namespace
