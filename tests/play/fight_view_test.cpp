// What the fight's camera shows of the fighters, on the screens of the design's shape and of a taller one.
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_scene.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "host/render/camera.h"
#include "host/render/layers.h"
#include "host/render/screen.h"
#include "host/scene/node.h"
#include "host/skeleton/skeleton.h"
#include "host/skeleton/skeleton_drawables.h"
#include "host/skeleton/skeleton_player.h"
#include "play/lesson_player.h"
#include "play/newcomer.h"
#include "play/tournament_test.h"
#include "tutorial/fight/tutorial_controller.h"
#include "tutorial/fight/tutorial_fight_scene.h"

namespace {

/// From the left edge of the screen, in pixels.
struct Span {
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
};

class FightView : public TournamentTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { setenv("QUILLMAR_SIZE", GetParam(), 1); }
  void TearDown() override { unsetenv("QUILLMAR_SIZE"); }

  /// The fighters' skeletons that the picture draws, of the scene of that name; the first fight's narrator is none.
  static std::vector<const host::Node*> Fighters(std::string_view scene) {
    std::vector<const host::Node*> fighters;
    for (const host::Layer& layer : host::CollectLayers()) {
      for (const host::LayerItem& item : layer.items) {
        const host::Node& node = item.drawable->GetNode();
        if (dynamic_cast<const host::SkeletonMesh*>(item.drawable) && node.Path().starts_with(scene) &&
            node.Path().find("/Sensei") == std::string::npos) {
          fighters.push_back(&node);
        }
      }
    }
    return fighters;
  }

  /// Where the pictures of a fighter lie across the screen, all but his shadow on the floor. They hold a little room
  /// around what they paint.
  static Span Across(const host::Node& fighter) {
    const host::Skeleton& skeleton = fighter.Get<host::SkeletonPlayer>()->GetSkeleton();
    const host::Camera& camera = *host::Camera::Main();
    Span span;
    for (const int slot : skeleton.DrawOrder()) {
      const host::Attachment* picture = skeleton.AttachmentOf(slot);
      const host::SlotData& data = skeleton.Data().Slots()[slot];
      if (!picture || picture->IsBox() || data.name == "Shadow") continue;
      for (const Vec2 point : picture->points) {
        const Vec2 inSkeleton = skeleton.BoneMatrix(data.bone) * Vec3(point, 1);
        const float x = camera.WorldToScreen(Vec3(fighter.WorldMatrix() * glm::vec4(inSkeleton, 0, 1))).x;
        span = {std::min(span.left, x), std::max(span.right, x)};
      }
    }
    return span;
  }

  /// Over a frame, the least room that a fighter leaves between himself and an edge of the screen.
  static float LeastRoom(std::string_view scene = "Fight/") {
    const std::vector<const host::Node*> fighters = Fighters(scene);
    EXPECT_EQ(fighters.size(), 2u);
    float room = std::numeric_limits<float>::max();
    for (const host::Node* fighter : fighters) {
      const Span span = Across(*fighter);
      room = std::min({room, span.left, host::screen::Size().x - span.right});
    }
    return room;
  }
};

TEST_P(FightView, TheFightersStandWhollyOnTheScreenOnceTheyHaveSteppedApartAtTheBoutsStart) {
  StartAtMainMenu();
  Fight("normal_yellow_1");
  const SFight& scene = SFight::Instance();
  float least = std::numeric_limits<float>::max();
  // The step back opens the bout; an opponent who then waits leaves the camera in the middle, where it shows least
  // of the two.
  game->UntilTrue("the fighters step apart", [&] {
    least = std::min(least, LeastRoom());
    return scene.playerL->GetPositionX() < -210;
  });
  scene.aiController->Controller().DestroySelf();
  for (int frame = 0; frame < 90; ++frame) {
    least = std::min(least, LeastRoom());
    game->Frames();
  }
  Shot(std::string("fight_view_apart_") + GetParam());
  EXPECT_GT(scene.playerR->GetPositionX() - scene.playerL->GetPositionX(), 630) << "the fighters stepped apart";
  EXPECT_NEAR(MCamera::Main()->GetCameraPosition().x, 0, 1);
  EXPECT_GT(least, 0.01f * host::screen::Size().x) << "pixels between a fighter and the edge";
}

TEST_P(FightView, TheFirstFightsLessonsKeepTheUsualViewAndItsBoutTheWiderOne) {
  Launch();
  Newcomer newcomer(*game);
  newcomer.CreatePlayer("Kestrel", "Sevrin");
  newcomer.UntilFight();
  const host::Camera& camera = MCamera::Main()->GetCamera();
  LessonPlayer pupil(*game);
  // The pupil boost-dashes in from beyond the left edge: as he is first drawn, only the tip of his leading glove (and
  // the room around his pictures) shows. In the fight's wider view, a sixth of the screen showed him standing there.
  game->UntilTrue("the pupil comes in", [] { return !Fighters("TutorialFight/").empty(); });
  EXPECT_LT(Across(*Fighters("TutorialFight/").front()).right, 0.08f * host::screen::Size().x)
      << "pixels of the pupil on the screen as he comes in";
  game->Seconds(0.25f);
  Shot(std::string("first_fight_entrance_") + GetParam());
  // The narrator and the opponent's words stand on the stage, laid out for the usual view.
  game->UntilTrue("the narrator speaks", [&] { return pupil.NarratorSpeaks(); });
  EXPECT_EQ(camera.FieldOfView(), MCamera::VIEW_ANGLE);
  game->Seconds(0.6f);
  Shot(std::string("first_fight_lesson_") + GetParam());
  pupil.PlayLessons();
  EXPECT_EQ(camera.FieldOfView(), MCamera::VIEW_ANGLE) << "the lessons are over";
  game->UntilTrue("the bout begins", LessonPlayer::BoutIsOn);
  EXPECT_EQ(camera.FieldOfView(), MCamera::FIGHT_VIEW_ANGLE);

  const STutorialFight& scene = STutorialFight::Instance();
  scene.tutorialController->Controller().AiController()->Controller().DestroySelf();
  float least = std::numeric_limits<float>::max();
  for (int frame = 0; frame < 90; ++frame) {
    least = std::min(least, LeastRoom("TutorialFight/"));
    game->Frames();
  }
  Shot(std::string("first_fight_bout_") + GetParam());
  EXPECT_GT(scene.playerR->GetPositionX() - scene.playerL->GetPositionX(), 630) << "the fighters stepped apart";
  EXPECT_GT(least, 0.01f * host::screen::Size().x) << "pixels between a fighter and the edge";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FightView, testing::Values("540x960", "390x844"),
                         [](const auto& info) { return std::string("s") + info.param; });

}  // namespace
