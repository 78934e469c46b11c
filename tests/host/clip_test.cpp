/*
 * Tests how keyframed values are read from JSON, sampled and applied to nodes. Clips are parsed
 * from text or loaded by path, then applied by hand, run by a ClipPlayer or stepped through by an
 * Animator. Frames and Seconds move time on to moments whose values can be worked out.
 */
#include "host/animation/animator.h"

#include <thread>

#include "host/animation/clip_player.h"
#include "host/animation/curve_json.h"
#include "host/assets/assets.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace host {
namespace {

Ref<Clip> Authored(std::string_view text) { return Clip::FromJson("clip", Json::Parse(text)); }

TEST(Curves, FollowTheirTangents) {
  // A quarter of the way, the even curve gives 10 + 40 * 0.25 = 20 and the eased one 10 + 40 *
  // (3/16 - 1/32) = 16.25.
  EXPECT_FLOAT_EQ(Curve::Even(2, 10, 50).At(0.5f), 20);
  EXPECT_FLOAT_EQ(Curve::Eased(2, 10, 50).At(0.5f), 16.25f);
  EXPECT_EQ(Curve::Even(0, 10, 50).At(0), 50);
}

TEST(Curves, NoEaseJumpsOnItsWay) {
  for (const char* name : {"linear", "smooth", "in", "out", "back", "windup", "elastic", "bounce"}) {
    const Curve curve({{.time = 0, .value = 0, .ease = EaseNamed(name)}, {.time = 1000, .value = 1}});
    for (float time = 0; time < 1000; ++time) ASSERT_NEAR(curve.At(time), curve.At(time + 1), 0.02f) << name;
  }
}

class Clips : public EngineTest {
 protected:
  Node& node = Node::Create("node");
  ClipPlayer& player = node.Add<ClipPlayer>();
  // Sixty units in half a second, which is 2 units a frame in the tests below.
  const Ref<Clip> slide = Authored(R"({"x": [[0, 0.95], [0.5, 60.95]]})");
};

TEST_F(Clips, EndExactlyInEitherDirectionAndThenLetGo) {
  player.Play(slide);
  Seconds(0.5f);
  EXPECT_EQ(node.Position().x, 60.95f);
  // The way back takes 0.5 / 1.3, about 0.38 seconds, so the clip ends between two frames and must
  // still stop exactly on its first key.
  player.Play(slide, -1.3f);
  Seconds(0.5f);
  EXPECT_EQ(node.Position().x, 0.95f);
  node.SetPosition({7, 0, 0});
  Frames();
  EXPECT_EQ(node.Position().x, 7);
}

TEST_F(Clips, TheWrapModeAffectsTheRunningClip) {
  player.Play(slide, -1);
  player.SetWrapMode(WrapMode::Loop);
  // Thirty frames run back from 60.95 to 0.95, where the clip wraps to its end; ten more give
  // 60.95 - 20 = 40.95.
  Frames(40);
  EXPECT_NEAR(node.Position().x, 40.95f, 0.01f);
  // Twenty frames of the second pass are left, and with them the clip must end.
  player.SetWrapMode(WrapMode::Once);
  Frames(20);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Clips, ActivationReplaysTheDefaultClipOnlyWhenAutomatic) {
  for (const bool automatic : {false, true}) {
    player.SetPlayAutomatically(automatic);
    player.Play(slide);
    Frames(10);
    node.SetActive(false);
    node.SetActive(true);
    Frames();
    // Ten frames brought x to 20.95. Replayed from its start, the clip is one frame in, at 0.95 +
    // 2; otherwise x stays where it was left.
    EXPECT_NEAR(node.Position().x, automatic ? 2.95f : 20.95f, 0.01f);
  }
}

TEST_F(Clips, AuthoredClipsReachDescendantsAndPassOverMissingOnes) {
  Node& bar = Node::Create("bar", &Node::Create("frame", &node));
  const Image& image = bar.Add<Image>();
  const Ref<Clip> clip = Authored(R"({"groupAlpha": [[0, 0], [1, 1]], "missing": {"x": 1}, "ease": "in",
    "frame": {"active": [[0, false], [0.1, true]], "scale": [[0, 0, "linear"], [1, 2, 4]],
              "bar": {"color": "#102030", "alpha": 0.2, "fill": [[0, 1, "step"], [1, 0]]}}})");
  // Halfway, the outer ease "in" gives the group alpha 0.5 * 0.5 = 0.25, while the key's own
  // "linear" gives the scale 1 and 2, its first key's lone 0 standing for both axes. The step
  // holds the fill at 1 until the next key, and alpha 0.2 is 51 of 255.
  clip->Apply(node, 0.5f);
  EXPECT_EQ(node.Require<CanvasGroup>().Alpha(), 0.25f);
  EXPECT_EQ(bar.Parent()->Scale(), Vec3(1, 2, 1));
  EXPECT_EQ(image.GetColor(), (Color{16, 32, 48, 51}));
  EXPECT_EQ(image.FillAmount(), 1);
  clip->Apply(node, 0.09f);
  EXPECT_FALSE(bar.IsActiveInHierarchy());
}

TEST_F(Clips, MistakesInAuthoredClipsAreErrors) {
  // An unknown name with a number is an error, whereas one with an object is taken for a child and
  // passed over if there is none.
  for (const char* text : {R"({"scael": 1})", R"({"x": [[0, 1, 2]]})", R"({"x": [[0, 1, "wobble"]]})",
                           R"({"x": [[1, 1], [0, 2]]})", R"({"x": [[]]})", R"({"x": "#fff"})"}) {
    EXPECT_THROW(Authored(text), JsonError) << text;
  }
}

TEST_F(Clips, AFileIsReadOnceForAllWhoPlayItAndEachPlaysItInItsOwnTime) {
  TempFolder folder;
  folder.Write("animations/slide.json", R"({"x": [[0, 0], [1, 100]]})");
  folder.Write("animations/grow.json", R"({"scale": [[0, 1, 1], [1, 2, 2]]})");
  assets::SetFolder(folder.Path());
  const Ref<Clip> slide = Clip::Load("animations/slide");
  EXPECT_EQ(Clip::Load("animations/Slide"), slide);
  Node& other = Node::Create("other");
  other.Add<ClipPlayer>().Play(slide);
  Seconds(0.5f);
  player.Play(slide);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(other.Position().x, 75);
  EXPECT_FLOAT_EQ(node.Position().x, 25);

  // Read again once nobody holds it.
  EXPECT_EQ(Clip::Load("animations/grow")->Length(), 1);
  folder.Write("animations/grow.json", R"({"scale": [[0, 1, 1], [2, 2, 2]]})");
  EXPECT_EQ(Clip::Load("animations/grow")->Length(), 2);
}

TEST_F(Clips, OneReadAheadIsLoadedWithoutReadingItsFileAndAMalformedOneStillFailsAsItLoads) {
  TempFolder folder;
  folder.Write("animations/menu/slide.json", R"({"x": [[0, 0], [1, 100]]})");
  folder.Write("animations/broken.json", R"({"wobble": [[0, 0]]})");
  folder.Write("other/grow.json", R"({"scale": [[0, 1, 1], [1, 2, 2]]})");
  assets::SetFolder(folder.Path());
  Clip::ReadAhead("animations");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // What the files now say shows where a clip is read as it is loaded.
  folder.Write("animations/menu/slide.json", R"({"x": [[0, 0], [3, 100]]})");
  folder.Write("other/grow.json", R"({"scale": [[0, 1, 1], [3, 2, 2]]})");
  const Ref<Clip> slide = Clip::Load("animations/menu/slide");
  EXPECT_EQ(slide->Name(), "slide");
  // One second was the length before the file was rewritten, so this clip is the one read ahead;
  // the clip outside that folder has its new length.
  EXPECT_EQ(slide->Length(), 1);
  EXPECT_EQ(Clip::Load("other/grow")->Length(), 3);
  EXPECT_THROW(Clip::Load("animations/broken"), JsonError);
}

TEST_F(Clips, AnAnimatorGoesFromStateToStateAndCanIgnoreTheTimeScale) {
  auto& animator = node.Add<Animator>();
  animator.SetController(AnimatorController::FromJson(Json::Parse(R"({"states": {
    "rise": {"clip": {"y": [[0, 0], [0.5, 30]]}, "next": "rest"}, "rest": {"clip": {"x": 5}}}})")));
  time::SetScale(0);
  Seconds(1);
  EXPECT_EQ(node.Position(), Vec3(0));
  animator.SetUsesRealTime(true);
  Seconds(1);
  // The first state ends after half a second and the next one sets only x, so y keeps the 30 it
  // reached.
  EXPECT_EQ(node.Position(), Vec3(5, 30, 0));
  EXPECT_THROW(animator.Play("fall"), std::invalid_argument);
}

TEST(BuiltAssets, EveryClipAndControllerLoads) {
  for (const std::string& name : assets::List("animations", ".json")) {
    const std::string path = "animations/" + name;
    // What tells a controller from a clip is that it has states.
    if (assets::ReadJson(path + ".json").value()["states"].IsNull()) {
      EXPECT_NO_THROW(Clip::Load(path)) << path;
    } else {
      EXPECT_NO_THROW(AnimatorController::Load(path)) << path;
    }
  }
}

}  // namespace
}  // namespace host
