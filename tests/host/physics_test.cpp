/*
 * Sets up small scenes of moving bodies and checks where they end up and which contacts they
 * report. A test gives nodes a velocity through Body and a collider through Box, then lets time
 * pass with Seconds or Frames. A Toucher keeps the name of whatever enters its node's trigger, in
 * order, so the whole history can be compared at the end.
 */
#include "support/engine_test.h"

namespace {

using namespace host;
using testing::ElementsAre;

struct Toucher final : Behaviour {
  void OnTriggerEnter(Node& other) override { touched.push_back(other.Name()); }

  std::vector<std::string> touched;
};

class PhysicsTest : public EngineTest {
 protected:
  static Node& Body(std::string name, float x, float velocity) {
    Node& node = Node::Create(std::move(name));
    node.SetPosition({x, 0, 0});
    node.Add<RigidBody>().velocity = {velocity, 0};
    return node;
  }

  static BoxCollider& Box(Node& node, bool isTrigger, Vec2 offset = {0, 0}) {
    BoxCollider& box = node.Add<BoxCollider>();
    // Half the width is 50, so two unscaled boxes level with each other touch when their nodes are
    // 100 apart.
    box.size = {100, 200};
    box.offset = offset;
    box.isTrigger = isTrigger;
    return box;
  }
};

TEST_F(PhysicsTest, SolidsPushEachOtherAndNeverCross) {
  // At the highest speed a body would cover 500000 units in the half second, far past the other if
  // only end positions were compared.
  for (const float speed : {300.f, 5000.f, 1e6f}) {
    Node& left = Body("left", -100, speed);
    Node& right = Body("right", 100, -speed / 3);
    Box(left, false);
    Box(right, false);
    Seconds(0.5f);

    EXPECT_NEAR(right.Position().x - left.Position().x, 100, 0.1) << speed;
    // Both end with the mean of their velocities: 300 and -100 give 100, a third of the speed.
    EXPECT_FLOAT_EQ(left.Require<RigidBody>().velocity.x, speed / 3);
    EXPECT_EQ(right.Require<RigidBody>().velocity, left.Require<RigidBody>().velocity);
    EXPECT_EQ(left.Position().y, 0);
    left.Destroy();
    right.Destroy();
    Frames();
  }
}

TEST_F(PhysicsTest, SettingAPositionTeleportsPastASolid) {
  Node& mover = Body("mover", -300, 0);
  Box(mover, false);
  Box(Body("other", 0, 0), false);
  Frames(3);
  mover.SetPosition({300, 0, 0});
  Frames(3);
  EXPECT_EQ(mover.Position().x, 300);
}

TEST_F(PhysicsTest, TriggersReportOnlyBeginningsAndNeverTheirOwnBody) {
  Node& edge = Node::Create("edge");
  Box(edge, true);
  const Toucher& toucher = edge.Add<Toucher>();
  Node& runner = Body("runner", -200, 400);
  Box(runner, false);
  // Being the runner's child, it overlaps the runner's box from the start, yet neither may appear
  // in fistToucher's list.
  Node& fist = Node::Create("fist", &runner);
  Box(fist, true);
  const Toucher& fistToucher = fist.Add<Toucher>();
  Seconds(1);

  EXPECT_THAT(toucher.touched, ElementsAre("runner", "fist"));
  EXPECT_THAT(fistToucher.touched, ElementsAre("edge"));
  EXPECT_NEAR(runner.Position().x, 200, 0.01);
}

TEST_F(PhysicsTest, AColliderThatAppearsBeginsAContactButAChangedOneDoesNot) {
  Node& target = Body("target", 0, 0);
  Box(target, true);
  const Toucher& toucher = target.Add<Toucher>();
  Node& attacker = Body("attacker", 200, 0);
  attacker.SetScale({-10, 10, 1});
  PolygonCollider& limb = attacker.Add<PolygonCollider>();

  // Its bounds reach the target's corner, but its slanted side does not.
  limb.points = {{10, 9}, {20, 19}, {10, 19}};
  // Mirrored and scaled about x = 200, the points lie at (100, 90), (0, 190) and (100, 190); the
  // slanted side passes (50, 140), above the target's corner at (50, 100).
  Frames(3);
  EXPECT_THAT(toucher.touched, ElementsAre());

  // The tip now reaches x = 200 - 160 = 40, inside the target's side at 50. The next shape reaches
  // 20, which merely continues that contact.
  limb.points = {{0, 0}, {16, 0}, {16, 1}};
  Frames(3);
  limb.points = {{0, 0}, {18, 0}, {18, 1}};
  Frames(3);
  EXPECT_THAT(toucher.touched, ElementsAre("attacker"));

  // No frame runs between the two calls, yet the contact begins anew.
  limb.SetEnabled(false);
  limb.SetEnabled(true);
  Frames(3);
  EXPECT_THAT(toucher.touched, ElementsAre("attacker", "attacker"));
}

}  // namespace
