/*
 * Checks the framework's scene elements and the stores behind them: the entity table, images,
 * labels, canvases, asset caches, the camera, physics bodies and sound. Most tests build elements
 * under a root canvas, call their chained setters and read the result back from the host nodes.
 * The registration test runs on the bare engine fixture instead, because it needs the template
 * gate still closed. Errors that a test provokes are collected, and where their number matters it
 * is compared.
 */
#include "framework/audio/audio_player.h"
#include "framework/audio/vibration.h"
#include "framework/entities/entity_cache.h"
#include "framework/entities/physics_bodies.h"
#include "framework/entities/swipe_node.h"
#include "framework/hooks.h"
#include "framework/view_kit.h"
#include "host/audio/audio.h"
#include "host/render/camera.h"
#include "support/framework_test.h"
#include "support/logged_errors.h"

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class Entities : public FrameworkTest {
 protected:
  const Ref<MCanvas> root = MFactory::NULL_WORLD(nullptr);
};

using Registration = EngineTest;

TEST_F(Registration, TheGateOpensWithTheLastTemplateAndIgnoresRefusedKeys) {
  const LoggedErrors errors;
  // Key 36 is refused with the one message counted at the end, and it does not bring the gate
  // closer to opening.
  host::Node::Create("stray").Add<ReservedReference>(36);
  // The keys run downwards, so the highest comes first. The gate must stay shut until all eighteen
  // are in and may not open on key 18 alone.
  for (int key = 18; key > 0; --key) {
    EXPECT_FALSE(MFactory::MFACTORY_LOADED);
    host::Node::Create("template").Add<ReservedReference>(key);
  }
  EXPECT_TRUE(MFactory::MFACTORY_LOADED);
  EXPECT_EQ(errors.Messages().size(), 1);
}

TEST_F(Entities, TheTableHandsOutFreeSlotsAndRefusesBadKeys) {
  EXPECT_TRUE(MFactory::MFACTORY_LOADED);
  int first = 0;
  int second = 0;
  // A key of 0 asks for a free slot. The first entity lands in 35, and the copy's key is written
  // back as 36.
  MEntityCache::Add(first, root);
  MEntity::CopyAndCache(MKey::mImage, second, root);
  EXPECT_EQ(MCanvas::GetCached(35), root);
  EXPECT_EQ(second, 36);
  // Slot 35 holds a canvas, so asking for an image there throws.
  EXPECT_ANY_THROW(MImage::GetCached(35));
  // Slot 499 lies inside the table but holds nothing to copy, while -1 and 500 below lie just
  // outside it.
  EXPECT_ANY_THROW(New<MEntity>(499, root));
  for (int key : {-1, 500}) {
    EXPECT_THAT([&] { MEntityCache::Get(key); }, ThrowsMessage<std::out_of_range>(StrEq("Cache is full")));
    EXPECT_ANY_THROW(MEntityCache::Add(key, root));
  }
}

TEST_F(Entities, PositionsResetTheDepthAndRotationsAreAbsolute) {
  root->SetPosition(0, 3, 5).LerpPosition(100, 0.25f);
  // A quarter of the way from 0 to 100 is 25. The lerp leaves y and depth alone, whereas
  // SetPosition with two numbers puts the depth back to 0.
  EXPECT_EQ(root->GetNode().Position(), Vec3(25, 3, 5));
  EXPECT_EQ(root->SetPosition(10, 20).GetNode().Position(), Vec3(10, 20, 0));
  // The vector form refuses a negative angle, though the single number used below may be negative.
  EXPECT_THAT([&] { root->SetRotation(Vec3(0, 0, -30)); }, ThrowsMessage<std::exception>(StrEq("Wrong angle")));

  const Ref<MEntity> child = MFactory::NULL_EMPTY(root->SetRotation(-37));
  // The angle is meant in the world, not against the parent. A full turn is world angle 0, so
  // under a parent at -37 the child's own rotation must be 37.
  EXPECT_NEAR(child->SetRotation(-360).GetNode().Rotation().z, 37, 0.001);
  root->SetRotation(0).FlipX();
  // The mirrored parent reverses the sense of rotation, so a world angle of 30 is -30 on the node.
  EXPECT_NEAR(child->SetRotation(30).GetNode().Rotation().z, -30, 0.001);
}

TEST_F(Entities, ADestroyedEntityIsAbsentAndNoParent) {
  const Ref<MImage> image = MFactory::CreateMImage(root, nullptr, "image", 0, 0, 1);
  // Destroyed in the middle of its fade, the canvas takes both its child image and the fade's
  // routine with it.
  root->AddCanvasGroup(0).FadeInCanvas().Destroy();
  Frames(2);
  EXPECT_FALSE(image);
  // On an absent image SetColor and Destroy pass quietly, but placing it, or building under an
  // absent parent, throws.
  image->SetColor(1, 2, 3, 4).Destroy();
  EXPECT_THROW(image->SetPosition(1, 1), AbsentObjectError);
  EXPECT_THROW(MFactory::NULL_WORLD(root), AbsentObjectError);
  EXPECT_EQ(host::Scene::Current().RoutineCount(), 0);
}

TEST_F(Entities, AnImageTakesItsSpritesSizeAndIgnoresAMissingSprite) {
  const Ref<host::Sprite> plate = MSpriteCache::Get(MSpriteCache::DEFAULT_SPRITE);
  MImage& image = MFactory::CreateMImage(root, plate, "image", 0, 0, 1)->SetColor(255, 0, 0, 255).SetAlpha(128);
  const LoggedErrors errors;
  // The missing sprite is asked for twice and logged once. The size 5 by 5 given with it must not
  // be applied either.
  image.SetSprite(MSpriteCache::Get("nothing")).SetSprite(MSpriteCache::Get("nothing"), 5, 5);
  EXPECT_EQ(errors.Messages().size(), 1);
  EXPECT_EQ(image.GetImageName(), "Default_Sprite");
  EXPECT_EQ(image.GetRectTransform().Size(), plate->Size());
  // The red set first is gone by here: the image is white with the alpha of 128.
  EXPECT_EQ(image.GetColor(), (Color{255, 255, 255, 128}));
  EXPECT_TRUE(image.SetGrayscale().GetImage().GetMaterial()->IsGrey());
}

TEST_F(Entities, LabelsShortenAndColourTheirText) {
  MText& label = *MFactory::CreateMText(root, "Ünëven name of twenty", "label", 0, 0, 40);
  EXPECT_EQ(label.SetLimit(13).GetText(), "Ünëven name...");
  // The shortened text has exactly 14 characters and must stay as it is. In UTF-8 it takes 16
  // bytes, because Ü and ë need two each, so a limit counted in bytes would cut it again.
  EXPECT_EQ(label.SetLimit(14).GetText(), "Ünëven name...");
  EXPECT_ANY_THROW(label.SetLimit(1));
  EXPECT_ANY_THROW(label.GetIntValue());

  // Whole thousands show no decimals, and numbers below 1000 or text that is no number stay as
  // they are.
  for (const auto& [shown, expected] : {std::pair{"999", "999"}, {"2000", "2k"}, {"1500", "1.5k"}, {"abc", "abc"}}) {
    EXPECT_EQ(label.SetText(shown).ConvertThousands().GetText(), expected);
  }
  // The argument is put after the text already there. Two decimals are kept, with a tie going to
  // the even digit: 1.125 becomes 1.12 and 1.135 becomes 1.14.
  for (const auto& [added, expected] :
       {std::pair{"1234", "W1.23k"}, {"1125", "W1.12k"}, {"1135", "W1.14k"}, {"999", "W999"}, {"x", "Wx"}}) {
    EXPECT_EQ(label.SetText("W").ConvertThousands(added).GetText(), expected);
  }
  EXPECT_EQ(label.SetFont("fire").SetFont(FontID::DIAMOND).SetFont("ice").GetColor(), (Color{255, 165, 30, 255}));
}

TEST_F(Entities, ACanvasFadesInByTheFrameAndRefusesPartsThatItLacks) {
  EXPECT_THROW(root->SetCellSize(1, 1), AbsentObjectError);
  EXPECT_THROW(root->SetCavnasGroupAlpha(1), AbsentObjectError);
  // At triple game speed a fade that followed game time would finish early; this one must count
  // frames.
  host::time::SetScale(3);
  root->AddCanvasGroup(0).FadeInCanvas();
  Frames(24);
  // One step at once and 24 more make 25 fiftieths, which is 0.5.
  EXPECT_NEAR(root->GetCanvasGroup().Alpha(), 0.5f, 0.001);
  // Fifty steps of a fiftieth, the first at once: the last of them lands exactly on 1.
  Frames(24);
  EXPECT_LT(root->GetCanvasGroup().Alpha(), 1);
  Frames(1);
  EXPECT_EQ(root->GetCanvasGroup().Alpha(), 1);
}

TEST_F(Entities, CachesReleaseOnlyWhatTheFirstFetchNotedAndLoadItAgain) {
  // Weak references, so that the test itself does not keep the sprites alive through Dispose.
  const WeakRef<host::Sprite> noted = MSpriteCache::Get("particles/glow", true);
  const WeakRef<host::Sprite> kept = MSpriteCache::Get("particles/ring");
  // This later fetch with the flag must not mark the sprite for release, because its first fetch
  // came without it.
  MSpriteCache::Get("particles/ring", true);
  MSpriteCache::Dispose();
  EXPECT_FALSE(noted);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(MSpriteCache::Get("particles/glow"));

  MAudioCache::Get("menuButton", true);
  MAudioCache::Dispose();
  EXPECT_FALSE(MAudioCache::ContainsSound("menuButton"));
  MAudioCache::LoadAll("audio");
  EXPECT_TRUE(MAudioCache::ContainsSound("menuButton"));

  const LoggedErrors errors;
  EXPECT_THAT([] { MSpineCache::Get("x"); }, ThrowsMessage<std::exception>(StrEq("x at path: spine doesn't exist")));
  EXPECT_THAT([] { MAudioPlayer::Play("x"); }, ThrowsMessage<std::exception>(StrEq("File doesn't exist")));
  EXPECT_THAT([] { MFontCache::LoadAll("x"); }, ThrowsMessage<std::exception>(StrEq("Folder doesn't exist")));
}

TEST_F(Entities, TheCameraSwitchesProjectionsAndNeedsASwiperOnlyToSteerIt) {
  MCamera& camera = *MCamera::Main();
  camera.ToPerspectiveFULL().SetPosition(1168);
  EXPECT_EQ(camera.GetCameraPosition(), Vec3(1168, -0.48f, -3342));
  // The "Stay" form keeps x and y from the perspective view and changes the depth to -10.
  EXPECT_EQ(camera.ToOrthographicFULLStay().GetCameraPosition(), Vec3(1168, -0.48f, -10));
  EXPECT_EQ(camera.GetCamera().FarClip(), 1000);
  pointer.Press(host::screen::Size());
  // The pointer is given in percent of the screen, so a press at the full screen size reads 100,
  // 100.
  EXPECT_EQ(camera.GetMousePos(), Vec2(100, 100));

  std::vector<bool> backKey;
  FrameworkHooks::switchBackKey = [&](bool enabled) { backKey.push_back(enabled); };
  // Both calls work without a swiper and pass on just the back key's state; SwipeTo and InitSwipe
  // need one.
  camera.DisableSwipe(true).EnableSwipe();
  EXPECT_THAT(backKey, testing::ElementsAre(false, true));
  EXPECT_THROW(camera.SwipeTo(0), AbsentObjectError);
  EXPECT_THROW(camera.InitSwipe(), std::logic_error) << "no swiper has been installed";

  const MSwipeNode page(0, 38, 1000, {});
  camera.SetSwipeResistance(15);
  // The page was built before the resistance was set, so the threshold is worked out when asked
  // for: 38 * 15 = 570. A negative resistance leaves the right one at 1000.
  EXPECT_EQ(page.GetTresholdLeft(), 570);
  camera.SetSwipeResistance(-2);
  EXPECT_EQ(page.GetTresholdRight(), 1000);
}

TEST_F(Entities, AFightSeesWiderAndWhatHangsOnTheCameraKeepsItsPlaceAndSizeOnTheScreen) {
  MCamera& camera = *MCamera::Main();
  const host::Camera& lens = camera.GetCamera();
  const Ref<MEntity> hung = MFactory::NULL_EMPTY(MCamera::Main())->SetPosition(180, -410, 3250);
  // A second point, 100 to the right and up, makes the size on the screen measurable as the
  // distance between the two.
  const Ref<MEntity> corner = MFactory::NULL_EMPTY(hung)->SetPosition(100, 100);
  const Ref<MEntity> onStage = MFactory::NULL_EMPTY(nullptr)->SetPosition(317, -310, 0);
  const auto screenOf = [&](const MEntity& entity) { return lens.WorldToScreen(entity.GetNode().WorldPosition()); };

  camera.ToPerspective().SetPosition(Vec3(40, 0, -3500));
  EXPECT_EQ(lens.FieldOfView(), MCamera::VIEW_ANGLE);
  const Vec2 hungAt = screenOf(*hung);
  const Vec2 size = screenOf(*corner) - hungAt;
  const Vec2 stageAt = screenOf(*onStage);

  camera.ToPerspectiveFULL().SetPosition(Vec3(40, 0, -3500));
  EXPECT_EQ(lens.FieldOfView(), MCamera::FIGHT_VIEW_ANGLE);
  // A wider angle alone would shrink and shift what hangs at a fixed distance, so the camera's
  // node has to make up for it by its scale.
  EXPECT_LT(glm::distance(screenOf(*hung), hungAt), 0.01f);
  EXPECT_LT(glm::distance(screenOf(*corner) - screenOf(*hung), size), 0.01f);
  EXPECT_LT(std::abs(screenOf(*onStage).x - host::screen::Size().x / 2),
            std::abs(stageAt.x - host::screen::Size().x / 2))
      << "the stage shows more";

  // A reward screen opened from a bout's end is laid out for the usual angle, as are the menus.
  camera.ToPerspective();
  EXPECT_LT(glm::distance(screenOf(*hung), hungAt), 0.01f);
  EXPECT_EQ(lens.FieldOfView(), MCamera::VIEW_ANGLE);
  camera.ToPerspectiveFULL().ToOrthographicFULL();
  // The orthographic view must not inherit the scale that the fight view put on the node.
  EXPECT_EQ(camera.GetNode().Scale(), Vec3(1));
}

TEST_F(Entities, ABodyCarriesItsBoxAlongX) {
  const Ref<MRigidBody> body = MFactory::CreateMRigidBody(root, "body", 0, 0, 1);
  const Ref<MBoxCollider> box = MFactory::CreateMBoxCollider(body, false, "box", 0, 0, 1)->FlipCollider();
  const Ref<MBoxCollider> edge = MFactory::CreateMBoxCollider(root, true, "edge", -500, 0, 1);
  EXPECT_EQ(box->GetBoxCollider().offset, Vec2(65, 150));
  // Halfway from 0 to 100 is 50, and halfway again is 75. Two seconds at 75 add 150 to the first
  // distance of 500, which gives 650.
  EXPECT_EQ(body->LerpVelocity(100, 0.5f).LerpVelocity(100, 0.5f).GetVelocityX(), 75);
  Seconds(2);
  EXPECT_NEAR(box->DistanceToAnother(edge), 650, 2);
}

TEST_F(Entities, ASoundHasOneSourceAndVibrationObeysItsSetting) {
  MAudioPlayer::Stop("menuButton");
  // Load creates the source switched off, and Play must then use that same one, so the camera ends
  // with a single child.
  const host::AudioSource& source = MAudioPlayer::Load("menuButton");
  EXPECT_FALSE(source.IsEnabled());
  MAudioPlayer::Play("menuButton", true, 0.45f);
  EXPECT_TRUE(source.IsEnabled() && source.IsStarted() && source.loop);
  EXPECT_EQ(MCamera::Main()->GetNode().ChildCount(), 1);

  for (const bool on : {false, true}) {
    FrameworkHooks::isVibrationOn = [on] { return on; };
    MVibration::Vibrate();
    // The count is compared with the setting itself: 0 requests when off, 1 when on.
    EXPECT_EQ(host::Device::Current().TakeRequests().vibrations, on);
  }
}

}  // namespace
