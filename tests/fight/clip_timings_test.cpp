// The flows from FIGHT to the menus wait fixed times for their clips, so the clips must fit those times.
#include "host/animation/clip.h"
#include "host/scene/node.h"
#include "support/engine_test.h"

namespace {

float LengthOf(std::string_view name) {
  const Ref<host::Clip> clip = host::Clip::Load(std::string("animations/") + std::string(name));
  if (!clip) throw std::runtime_error("No clip " + std::string(name));
  return clip->Length();
}

TEST(ClipTimings, FitTheWaitsOfTheVersusScreenAndTheTour) {
  const struct {
    const char* clip;
    float wait;
  } cases[] = {
      // The halves close before the opponent is asked for, and part before the bout begins.
      {"loadingScreen/loadingScreenShow", 0.3f},
      {"loadingScreen/loadingScreenHide", 0.5f},
      // The fighters come in, and later go, within the half second that each way is given.
      {"loadingScreen/loadingScreenShowPlayers", 0.5f},
      // The tour of the belts after the first fight fades out 2.5 s after it began.
      {"allProgress/allProgressShowoff", 2.5f},
  };
  for (const auto& [clip, wait] : cases) EXPECT_LE(LengthOf(clip), wait) << clip;
}

class ClipStarts : public EngineTest {};

TEST_F(ClipStarts, AWonParticlesCountGrowsFromNothing) {
  host::Node& count = host::Node::Create("count");
  count.SetScale(Vec3(1));
  host::Clip::Load("animations/endScreen/winScreenParticleCount")->Apply(count, 0);
  EXPECT_EQ(count.Scale().x, 0);
  EXPECT_EQ(count.Scale().y, 0);
}

TEST_F(ClipStarts, AnElixirOfferIsBroughtInAndTakenOutByItsClipsAlone) {
  // The offer sits on a screen 1920 high around its middle, with its buttons 144 above the middle of its frame,
  // which is 640 high.
  constexpr float kLowerEdge = -960;
  constexpr float kButtons = 144;
  constexpr float kHalfFrame = 320;
  host::Node& offer = host::Node::Create("ElixirOffer");
  host::Node& frame = host::Node::Create("bg", &offer);
  for (const char* kind : {"", "NoDesc", "Unlock"}) {
    const Ref<host::Clip> show = host::Clip::Load(std::string("animations/elixirOffer/elixirOfferShow") + kind);
    const Ref<host::Clip> hide = host::Clip::Load(std::string("animations/elixirOffer/elixirOfferHide") + kind);
    for (int time = 0; time < 2; ++time) {
      show->Apply(offer, show->Length());
      EXPECT_GT(frame.Position().y + kButtons, kLowerEdge) << kind << " shown";
      hide->Apply(offer, hide->Length());
      EXPECT_LT(frame.Position().y + kHalfFrame, kLowerEdge) << kind << " hidden";
    }
  }
}

}  // namespace
