/*
 * Runs clips, fades, the lerper, particles and sprite sequences for a set time or number of frames
 * and compares the element with worked values. The fixture puts one image under a root canvas and
 * a fader on that image. Tests also count the scene's routines, since an effect that has ended or
 * lost its element must leave none running. The last tests swap the asset folder for a temporary
 * one with known contents.
 */
#include <filesystem>

#include "framework/effects/animation.h"
#include "framework/effects/fader.h"
#include "framework/effects/lerper.h"
#include "framework/effects/particle.h"
#include "framework/effects/sprite_animation.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/view_kit.h"
#include "host/assets/assets.h"
#include "support/framework_test.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace {

class Effects : public FrameworkTest {
 protected:
  static int Routines() { return host::Scene::Current().RoutineCount(); }

  // The order of these members matters: the image is built under the root, and the fader on the
  // image.
  const Ref<MCanvas> root = MFactory::NULL_WORLD(nullptr);
  const Ref<MImage> image = MFactory::CreateMImage(root, nullptr, "image", 7, 8, 1);
  const Ref<MFader> fader = New<MFader>(image);
};

TEST_F(Effects, ABuiltClipRunsEvenlyOnXEasesOnYAndReverses) {
  EXPECT_ANY_THROW(image->Animations());
  MAnimations& clips = image->EnableAnimations().Animations();
  clips.AddAnimationScale(1, 0, 1, "grow").Play("grow");
  Seconds(0.25f);
  EXPECT_NEAR(image->GetScale().x, 0.25f, 0.02);
  // A quarter into the clip x is 0.25, while y follows 3t² - 2t³, which is 0.1875 - 0.03125 =
  // 0.156.
  EXPECT_NEAR(image->GetScale().y, 0.156f, 0.02);
  clips.SetSpeed(2).Reverse("grow");
  // At speed 2 even the whole one-second clip takes 0.5 s, so this reaches its start with a little
  // to spare.
  Seconds(0.55f);
  EXPECT_EQ(image->GetScale(), Vec2(0, 0));
}

TEST_F(Effects, ClipNamesAreSharedInAnyCaseAndOnlyAMoveOnYKeepsTheFirst) {
  MAnimations& first = image->EnableAnimations().Animations();
  MAnimations& second = root->EnableAnimations().Animations();
  first.AddAnimationMoveY(0.1f, 0, 50, "rise").AddAnimationMoveX(0.1f, 0, 50, "slide");
  second.AddAnimationMoveY(0.1f, 0, 90, "Rise").AddAnimationMoveX(0.1f, 0, 90, "slide").Play("RISE");
  first.Play("slide");
  Seconds(0.2f);
  // "Rise" kept the first clip's 50 and "slide" took the second's 90. A clip also carries the
  // other coordinate of the element it was built on, hence x 7 from the image and y 0 from the
  // root.
  EXPECT_EQ(root->GetPosition(), Vec2(7, 50));
  EXPECT_EQ(image->GetPosition(), Vec2(90, 0));

  first.AddPreMadeAnimation("buttonBloop/CardOnSelect");
  second.Play("cardOnSelect");
  EXPECT_ANY_THROW(second.Play("unknown"));
  const LoggedErrors errors;
  EXPECT_ANY_THROW(second.AddPreMadeAnimation("buttonBloop/unknown"));
  root->Destroy();
  Frames();
  EXPECT_NO_THROW(first.Play("slide"));
}

// The splash loads clips ahead by their paths; the scenes then play them by name without loading them again.
TEST_F(Effects, AClipLoadedAheadPlaysByItsNameAndAMissingOneIsStillReportedWhereItIsWanted) {
  // A clip already in the shared table would let the test pass without LoadAhead loading anything.
  ASSERT_FALSE(MAnimation::Contains("btnBloopFlipY"));
  EXPECT_TRUE(MAnimation::LoadAhead("buttonBloop/btnBloopFlipY"));
  EXPECT_TRUE(MAnimation::Contains("BTNBLOOPFLIPY"));
  image->EnableAnimations().Animations().Play("btnBloopFlipY");
  Seconds(0.2f);
  EXPECT_EQ(image->GetScale(), Vec2(1, -1));

  const LoggedErrors errors;
  EXPECT_FALSE(MAnimation::LoadAhead("buttonBloop/unknown"));
  EXPECT_FALSE(MAnimation::Contains("unknown"));
  EXPECT_ANY_THROW(image->Animations().AddPreMadeAnimation("buttonBloop/unknown"));
}

TEST_F(Effects, APulseRunsOnRealTimeAndAFadeWaitsForItToStop) {
  // With game time standing still, only effects that run on real time can move on.
  host::time::SetScale(0);
  fader->FadeInOutImage(0, 255, 255).FadeInImage(100, 200);
  // The pulse falls from 255 at 255 a second, so 0.95 s leave about 13. It then turns, and at 1.9
  // s it has climbed to about 230.
  Seconds(0.95f);
  EXPECT_LT(image->GetColor().a, 15);
  Seconds(0.95f);
  EXPECT_GT(image->GetColor().a, 220);
  // The stopped pulse rests at its lower bound, 0, and the waiting fade starts there. At 100 a
  // second it needs 2 s to reach 200.
  fader->StopLoop();
  Frames();
  EXPECT_LT(image->GetColor().a, 3);
  Seconds(2.1f);
  EXPECT_EQ(image->GetColor().a, 200);
  fader->FadeOutImage(255).FadeOutText(255);
  Seconds(1);
  EXPECT_EQ(image->GetColor().a, 0);
  EXPECT_EQ(Routines(), 0);
}

TEST_F(Effects, TheColouredPulsesComeToRestInTheirOwnWay) {
  image->SetColor(10, 20, 30, 255);
  fader->FadeInOutImageWithColor(40, 255, 100).StopLoop();
  Frames();
  // This pulse keeps the image's own red, green and blue and rests at its lower alpha, 40. The red
  // pulse below ends on the default colour instead.
  EXPECT_EQ(image->GetColor(), (Color{10, 20, 30, 40}));
  fader->RedInOutImage(0, 255, 60);
  EXPECT_EQ(image->GetColor(), (Color{255, 19, 19, 255}));
  fader->StopLoop();
  Frames();
  EXPECT_EQ(image->GetColor(), Color());
}

TEST_F(Effects, APulseWithNoRoomStillWaitsAndAllEndWithTheirElement) {
  image->SetAlpha(100);
  fader->FadeInOutImage(99, 101, 50).FadeInOutImage(0, 255, 50).FadeOutImage(1);
  Frames(3);
  // Two pulses and one waiting fade. The pulse between 99 and 101 turns round almost at once, and
  // it must still wait for frames or it would never hand control back.
  EXPECT_EQ(Routines(), 3);
  image->Destroy();
  Frames(2);
  EXPECT_EQ(Routines(), 0);
}

TEST_F(Effects, TheLerperNearsItsTargetAndEndsOnIt) {
  MLerper& lerper = New<MMonoBehaviour<MLerper>>("lerper", root)->Controller();
  lerper.Initialize(image, 8);
  lerper.IncrementSpeed(10, 4);
  lerper.IncrementSpeed(10, 4);
  lerper.SetPosition(108);
  lerper.StartLerp();
  Frames(3);
  // Three frames close the gap of 100, from y 8 to 108, twice by 24 percent: 76, then 57.76, so y
  // is about 50.24. Such steps never land on the target, so EndLerp has to set it.
  EXPECT_NEAR(image->GetPosition().y, 108 - 100 * 0.76 * 0.76, 0.01);
  lerper.EndLerp(0);
  EXPECT_EQ(image->GetPosition(), Vec2(7, 108));
}

/// With one particle effect and one sequence of three frames as the only assets.
class OwnAssets : public Effects {
 protected:
  OwnAssets() {
    const std::filesystem::path path = folder.Path();
    folder.Write("particles/calm.json", R"({"emitters": {}})");
    std::filesystem::create_directories(path / "vfx/spin");
    // As text "10.png" sorts before "2.png", so these names show whether the frames are ordered by
    // number.
    for (const char* frame : {"1.png", "2.png", "10.png"}) host::WritePng({1, 1, {Color()}}, path / "vfx/spin" / frame);
    host::assets::SetFolder(path);
  }

  TempFolder folder;
};

TEST_F(OwnAssets, AParticleIsShownForAWhileUnlessItIsDisabled) {
  const Ref<MParticle> particle = MParticle::Create(image, "calm", true, false, 0, 633);
  const host::Node& copy = image->GetNode().Child(0);
  // Play on a disabled particle must not show it.
  particle->Disable().Play();
  EXPECT_FALSE(copy.IsActive());
  particle->Enable().Play(2).SetPosition({5, 6}, 9);
  Seconds(1.9f);
  EXPECT_TRUE(copy.IsActive());
  Seconds(0.1f);
  EXPECT_FALSE(copy.IsActive());
  // The second argument of SetPosition, 9, does not become the depth: z stays 0.
  EXPECT_EQ(copy.Position(), Vec3(5, 6, 0));

  // The delayed Destroy is still pending when DestroyInstant removes the particle, and its routine
  // must end too.
  particle->Play(1).Destroy(1).DestroyInstant();
  Seconds(1);
  EXPECT_FALSE(particle);
  EXPECT_EQ(Routines(), 0);
}

TEST_F(OwnAssets, OnlyAnInertParticleMayBeMissing) {
  // With the flags false and true a missing effect gives an inert particle that lets these calls
  // pass. With true and false the same path throws, as the last check shows.
  EXPECT_FALSE(MParticle::Create(root, "none", false, true, 0, 0)->Play(1).Stop().SetScale(2, 2).DestroySafe());
  EXPECT_ANY_THROW(New<MParticle>(root, true)->SetScale(2, 2));
  const LoggedErrors errors;
  EXPECT_THAT(
      [&] { MParticle::Create(root, "none", true, false, 0, 0); },
      testing::ThrowsMessage<std::exception>(testing::StrEq("Particle at path: particles/none doesn't exist!")));
}

TEST_F(OwnAssets, ASequenceHoldsItsLastFrameOnceMore) {
  const Ref<MSpriteAnimation> spin = MFactory::CreateMSpriteAnimation(root, "spin", "spin", 53, 67, true, 0, 0, 1);
  spin->Play();
  // The last frame, "10", stands for two frames before the sequence starts again at "1".
  for (const char* expected : {"1", "2", "10", "10", "1"}) {
    Frames();
    EXPECT_EQ(spin->GetNode().Require<host::Image>().GetSprite()->Name(), expected);
  }
  EXPECT_ANY_THROW(root->GetNode().Add<MSpriteBurstEffect>().Initialize(root, {spin}, 2));
  const LoggedErrors errors;
  EXPECT_ANY_THROW(MFactory::CreateMSpriteAnimation(root, "none", "none", 1, 1, true, 0, 0, 1));
}

}  // namespace
