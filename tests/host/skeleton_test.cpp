/*
 * Plays a small three-bone puppet and checks what comes of it: the timing of queued animations,
 * the nodes that follow a bone or a box, and the drawing order. The fixture loads the puppet and
 * starts it on a looping "idle"; tests then set, queue or seek animations and read the skeleton.
 * Poses are also compared between two players that share the same setup, and skins composed from
 * parts of others are worn in place of the first.
 */
#include "host/skeleton/custom_skin.h"
#include "host/skeleton/followers.h"
#include "host/skeleton/skeleton_player.h"
#include "support/engine_test.h"

namespace {

using namespace host;

// At rest the hand is at (4, 10). Slot 0 is "glove" and slot 1 is "hit", the numbers that the
// tests pass to AttachmentOf and expect in DrawOrder. The box "fist" is in the default skin alone,
// so finding it while another skin is worn proves the fallback.
constexpr std::string_view kPuppet = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 10}, {"name": "hand", "parent": "arm", "x": 4}],
  "slots": [{"name": "glove", "bone": "hand", "attachment": "glove"}, {"name": "hit", "bone": "hand"}],
  "skins": {
    "default": {"hit": {"fist": {"box": [0, 0, 1, 0, 1, 1]}}},
    "red": {"glove": {"glove": {"image": "red", "width": 1, "height": 1}}},
    "blue": {"glove": {"mitten": {"image": "blue", "width": 1, "height": 1}}}},
  "animations": {
    "idle": {"duration": 0.5},
    "punch": {"duration": 1,
      "bones": {"arm": {"rotation": [[0, 0], [0.5, 90, "step"], [1, 0]]}},
      "slots": {"hit": {"attachment": [[0.25, "fist"], [0.75, null]]}},
      "order": [[0.25, ["hit", "glove"]]]}}})";

class Skeletons : public EngineTest {
 protected:
  // The members declared below are initialised before this body runs, so the player already exists
  // here. Its setup must be filled before Init.
  Skeletons() {
    player.setup = {New<SkeletonData>("puppet", Json::Parse(kPuppet)), "red", "idle", true};
    player.Init();
  }

  // Needs a current entry: CurrentEntry throws once the player has been cleared.
  std::string Playing() const { return player.CurrentEntry().animation->name; }

  Node& node = Node::Create("puppet");
  SkeletonPlayer& player = node.Add<SkeletonPlayer>();
};

TEST_F(Skeletons, AQueuedDelayCountsFromTheStartOfTheEntryBefore) {
  int completions = 0;
  player.AddCompletionListener([&] { ++completions; });
  player.SetSpeed(2);
  player.Set("punch", false);
  Seconds(0.25f);
  player.Queue("idle", true, 1.5f);

  // At speed 2 the 0.7 seconds so far make 1.4, short of the delay of 1.5. "punch" has ended and
  // is held at its duration of 1, having completed once.
  Seconds(0.45f);
  EXPECT_EQ(Playing(), "punch");
  EXPECT_EQ(player.CurrentEntry().AnimationTime(), 1);
  EXPECT_EQ(completions, 1);

  // Now 1.3 seconds make 2.6, so "idle" has run for 2.6 - 1.5 = 1.1. That is two full loops of 0.5
  // and 0.1 of a third, and the two loops raise the completions from one to three. A delay counted
  // from the call to Queue would start it at 2.0 instead.
  Seconds(0.6f);
  EXPECT_EQ(Playing(), "idle");
  EXPECT_NEAR(player.CurrentEntry().AnimationTime(), 0.1, 0.001);
  EXPECT_EQ(completions, 3);
}

TEST_F(Skeletons, SettingDropsTheQueueAndAnEmptyNameClears) {
  player.Queue("punch", false, 0.1f);
  // Had the queue survived, "punch" would have taken over after 0.1 seconds, well within the
  // second that follows.
  player.Set("idle", true);
  Seconds(1);
  EXPECT_EQ(Playing(), "idle");

  EXPECT_THROW(player.Set("dance", false), std::invalid_argument);
  player.Set("", false);
  EXPECT_THROW(player.CurrentEntry(), std::logic_error);
}

TEST_F(Skeletons, FollowersTrackThePoseAndAnInterruptedBoxGoesAtOnce) {
  Node& fist = Node::Create("fist", &node);
  BoneFollower& bone = fist.Add<BoneFollower>();
  bone.player = player;
  bone.boneName = "hand";
  BoxFollower& box = fist.Add<BoxFollower>();
  box.player = player;
  box.slotName = "hit";

  player.Set("punch", false);
  Seconds(0.6f);
  // From 0.5 the stepped key holds the arm at 90 degrees, which turns the hand's offset (4, 0)
  // into (0, 4). Added to the arm's (0, 10), that gives (0, 14).
  EXPECT_NEAR(fist.Position().x, 0, 0.001);
  EXPECT_NEAR(fist.Position().y, 14, 0.001);
  EXPECT_NEAR(fist.Rotation().z, 90, 0.001);
  EXPECT_TRUE(fist.Require<PolygonCollider>().IsEnabled());
  EXPECT_EQ(box.AttachmentName(), "fist");
  EXPECT_THAT(fist.Require<PolygonCollider>().points, testing::ElementsAre(Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)));
  EXPECT_THAT(player.GetSkeleton().DrawOrder(), testing::ElementsAre(1, 0));

  // "idle" has no keys for the slot or the order, so both must fall back to the setup. The box
  // goes within the frame, without waiting for the key at 0.75 that would have removed it.
  player.Set("idle", true);
  Frames();
  EXPECT_EQ(box.AttachmentName(), "");
  EXPECT_FALSE(fist.Require<PolygonCollider>().IsEnabled());
  EXPECT_THAT(player.GetSkeleton().DrawOrder(), testing::ElementsAre(0, 1));

  // The same box again.
  player.Set("punch", false);
  // A follower that still remembered "fist" from before would see no change and leave the collider
  // off.
  Seconds(0.6f);
  EXPECT_EQ(box.AttachmentName(), "fist");
  EXPECT_TRUE(fist.Require<PolygonCollider>().IsEnabled());
}

/// A pose is worked out as it is read: a bone read before its parent, or read after poses that nobody read, is as
/// the same pose read at once from the root out.
TEST_F(Skeletons, APoseReadLateOrChildFirstIsThePoseReadAtOnce) {
  SkeletonPlayer& late = Node::Create("late").Add<SkeletonPlayer>();
  late.setup = player.setup;
  late.Init();
  player.Set("punch", false);
  late.Set("punch", false);
  // The reference is kept across every Seek below, so it must show the pose of the latest one.
  const Skeleton& read = late.GetSkeleton();
  for (const float before : {0.f, 0.3f, 0.6f}) {
    for (const float at : {0.f, 0.3f, 0.5f, 0.6f, 0.8f}) {
      SCOPED_TRACE(testing::Message() << before << " then " << at);
      player.Seek(at);
      const Skeleton& fresh = player.GetSkeleton();
      // Copies, read from the root out, are the measure for the other player.
      std::vector<glm::mat3x2> bones;
      for (int bone = 0; bone < 3; ++bone) bones.push_back(fresh.BoneMatrix(bone));
      const std::vector<const Attachment*> shown{fresh.AttachmentOf(0), fresh.AttachmentOf(1)};
      const std::vector<int> order = fresh.DrawOrder();

      // Reading this pose in full leaves results behind that the later seeks must make stale. The
      // pose at 0.9 is then passed over unread.
      late.Seek(before);
      read.BoneMatrix(2);
      read.AttachmentOf(1);
      read.DrawOrder();
      late.Seek(0.9f);
      late.Seek(at);
      // The hand is asked for first, so its parents have to be worked out on its behalf.
      EXPECT_TRUE(read.BoneMatrix(2) == bones[2]);
      EXPECT_TRUE(read.BoneMatrix(1) == bones[1]);
      EXPECT_TRUE(read.BoneMatrix(0) == bones[0]);
      EXPECT_EQ(read.AttachmentOf(1), shown[1]);
      EXPECT_EQ(read.AttachmentOf(0), shown[0]);
      EXPECT_EQ(read.DrawOrder(), order);
    }
  }
  // The arm's quarter turn carries the hand round.
  late.Seek(0.5f);
  EXPECT_NEAR(read.BoneMatrix(2)[2].x, 0, 0.001);
  EXPECT_NEAR(read.BoneMatrix(2)[2].y, 14, 0.001);
}

TEST_F(Skeletons, AComposedSkinReplacesTheWornOneButNotTheDefault) {
  CustomSkin& custom = node.Add<CustomSkin>();
  custom.source = player.setup.data;
  // Both parts go to the same slot and name, so the later, blue one wins. The empty pair adds
  // nothing and is no error.
  custom.pairs = {{"red/glove/glove", "glove", "glove"}, {"blue/glove/mitten", "glove", "glove"}, {}};
  // Looked up under the first skin, by the same name as under the second.
  EXPECT_EQ(player.GetSkeleton().AttachmentOf(0)->image, "red");
  player.GetSkeleton().SetSkin(custom.Compose("mixed"));
  player.Set("punch", false);
  player.Seek(0.5f);

  EXPECT_EQ(player.GetSkeleton().AttachmentOf(0)->image, "blue");
  EXPECT_TRUE(player.GetSkeleton().AttachmentOf(1)->IsBox());
  player.Seek(0.8f);
  EXPECT_FALSE(player.GetSkeleton().AttachmentOf(1));

  // The blue skin calls its attachment "mitten", so this path leads nowhere and Compose must
  // throw.
  custom.pairs = {{"blue/glove/glove", "glove", "glove"}};
  EXPECT_THROW(custom.Compose("broken"), std::invalid_argument);
}

}  // namespace
