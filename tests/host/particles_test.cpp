#include "host/assets/assets.h"
#include "host/core/random.h"
#include "host/particles/particle_system.h"
#include "host/render/camera.h"
#include "host/render/renderer.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace host {
namespace {

class Particles : public EngineTest {
 protected:
  static ParticleSystem& Show(std::string_view emitter, bool loops = false) {
    Json settings = Json::Parse(emitter);
    settings.Set("sprite", "particles/glow");
    const Json definition = Json::Object{{"loop", loops}, {"emitters", Json().Set("only", settings)}};
    Node& node = ParticleEffect::FromJson("effect", definition)->Spawn(nullptr);
    node.SetActive(true);
    return node.Require<ParticleSystem>();
  }
};

TEST_F(Particles, AreEmittedWhenTheirTemplateSays) {
  struct Case {
    const char* emitter;
    bool loops;
    /// After a quarter of a second, and after two and a quarter.
    int early;
    int late;
  };
  const Case cases[] = {
      {R"({"burst": 5})", false, 5, 0},
      {R"({"burst": 5, "life": 9})", true, 5, 15},
      {R"({"burst": [[0, 1], [0.5, 2]], "delay": 0.5, "life": 9})", true, 0, 6},
      {R"({"rate": 10.5, "life": 9})", false, 2, 10},
      {R"({"rate": 10.5, "life": 9})", true, 2, 23},
      {R"({"forever": true, "life": 0.1})", true, 1, 1},
  };
  for (const Case& test : cases) {
    const ParticleSystem& system = Show(test.emitter, test.loops);
    Seconds(0.25f);
    EXPECT_EQ(system.ParticleCount(), test.early) << test.emitter;
    Seconds(2);
    EXPECT_EQ(system.ParticleCount(), test.late) << test.emitter;
  }
}

TEST_F(Particles, StartAfreshWhenActivatedOrCopiedAndLeaveTheGamesChanceAlone) {
  random::Seed(1);
  const int expected = random::Between(0, 1000000);
  random::Seed(1);
  ParticleSystem& system = Show(R"({"burst": 3, "life": [8, 9], "speed": [0, 100]})", true);
  Seconds(1.5f);
  system.SetLoop(false);
  const ParticleSystem& copy = system.GetNode().Copy(nullptr).Require<ParticleSystem>();
  Seconds(2);
  EXPECT_EQ(system.ParticleCount(), 6);
  EXPECT_EQ(copy.ParticleCount(), 3);
  system.GetNode().SetActive(false);
  system.GetNode().SetActive(true);
  Frames();
  EXPECT_EQ(system.ParticleCount(), 3);
  EXPECT_EQ(random::Between(0, 1000000), expected);
}

TEST_F(Particles, FollowTheirNodeUnlessTheyLiveInTheWorld) {
  Node& camera = Node::Create("camera");
  camera.SetPosition({0, 0, -10});
  camera.Add<Camera>();
  Node& local = Show(R"({"color": "#f00", "at": [100, 0], "additive": true})").GetNode();
  Node& world = Show(R"({"color": "#0f0", "at": [100, 0], "additive": true, "world": true})").GetNode();
  for (Node* node : {&local, &world}) node->SetScale({-2, 2, 1});
  Frames();
  for (Node* node : {&local, &world}) node->SetPosition({0, 400, 0});
  Frames();

  const Pixels picture = OffscreenRenderer().Capture();
  EXPECT_GT(picture.At(170, 280).r, 240);
  EXPECT_EQ(picture.At(170, 280).g, 0);
  EXPECT_GT(picture.At(170, 480).g, 240);
  EXPECT_EQ(picture.At(170, 480).r, 0);
}

/// One that has run out is not placed in the world, but when it loops again it emits for its moves from then on alone,
/// however far it went meanwhile.
TEST_F(Particles, OneThatRanOutAndLoopsAgainEmitsForItsMovesFromThenOn) {
  for (const char* emitter : {R"({"every": 10, "life": 9})", R"({"every": 10, "life": 9, "world": true})"}) {
    ParticleSystem& system = Show(emitter);
    Node& node = system.GetNode();
    Seconds(1.5f);
    for (int i = 1; i <= 30; ++i) {
      node.SetPosition({1000.f * float(i), 0, 0});
      Frames();
    }
    EXPECT_EQ(system.ParticleCount(), 0) << emitter;
    system.SetLoop(true);
    Frames();
    EXPECT_EQ(system.ParticleCount(), 0) << emitter;
    node.SetPosition({30100, 0, 0});
    Frames();
    EXPECT_EQ(system.ParticleCount(), 10) << emitter;
  }
}

TEST_F(Particles, MistakesInATemplateAreErrors) {
  for (const char* emitter : {R"({"sped": 1})", R"({"life": 0})", R"({"color": "red"})", R"({"color": []})"}) {
    EXPECT_THROW(Show(emitter), JsonError) << emitter;
  }
}

// Loaded before their turn, while they are read or after, effects read ahead say what their files said, and each file
// is read once: a malformed one is an error where it is loaded, as a missing one is.
TEST_F(Particles, ReadAheadOnesAreReadOnceAndTheirFaultsReportedWhereTheyAreLoaded) {
  const TempFolder folder;
  std::vector<std::string> paths;
  for (int effect = 0; effect < 12; ++effect) {
    paths.push_back("particles/effect" + std::to_string(effect));
    folder.Write(paths.back() + ".json", R"({"emitters": {}, "duration": )" + std::to_string(effect + 1) + "}");
  }
  folder.Write("particles/broken.json", "{");
  assets::SetFolder(folder.Path());
  {
    const LoggedErrors errors;
    ParticleEffect::ReadAhead(paths);
    ParticleEffect::ReadAhead({"particles/broken", "particles/nothing"});
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
  }
  const std::vector<int> order{11, 0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10};
  for (const int effect : order) EXPECT_EQ(ParticleEffect::Load(paths[effect])->duration, float(effect + 1));

  {
    const LoggedErrors errors;
    EXPECT_ANY_THROW(ParticleEffect::Load("particles/broken"));
    EXPECT_ANY_THROW(ParticleEffect::Load("particles/broken"));
    EXPECT_EQ(ParticleEffect::Load("particles/nothing"), nullptr);
    EXPECT_THAT(errors.Messages(), testing::ElementsAre(testing::HasSubstr("particles/nothing.json")));
  }

  // Kept, though the files are gone. (Switched only once every reading has been taken: a reader still at the broken
  // file would look for it in the empty folder.)
  const TempFolder empty;
  assets::SetFolder(empty.Path());
  for (const int effect : order)
    EXPECT_EQ(ParticleEffect::Load(paths[effect])->name, "effect" + std::to_string(effect));
  assets::SetFolder(folder.Path());
}

// The emitters of one read ahead are made on that thread but for their sprites, which are loaded where it is: every
// effect of the game comes out as it does when it is made from its file on the main thread.
TEST_F(Particles, ReadAheadOnesAreMadeAsOnesMadeHere) {
  std::vector<std::string> paths;
  for (const std::string& name : assets::List("particles", ".json")) paths.push_back("particles/" + name);
  ASSERT_GT(paths.size(), 20u);
  ParticleEffect::ReadAhead(paths);
  const auto traits = [](const ParticleEffect& effect) {
    std::vector<std::string> traits{effect.name, fmt::format("{} {} {} {}", effect.duration, effect.prewarm,
                                                             effect.loops, effect.order.value_or(-1))};
    for (const Emitter& emitter : effect.emitters) {
      std::string each = fmt::format("{} {} {} {} {} {}", emitter.start, emitter.end, emitter.rate, emitter.life.high,
                                     emitter.bursts.size(), int(emitter.blend));
      for (const Ref<Sprite>& sprite : emitter.sprites) each += fmt::format(" {}", fmt::ptr(&*sprite));
      for (const Color color : emitter.colors) each += fmt::format(" {} {} {} {}", color.r, color.g, color.b, color.a);
      for (const float time : {0.f, 0.5f, 1.f})
        each += fmt::format(" {} {}", emitter.scale.at(0).At(time), emitter.alpha.At(time));
      traits.push_back(each);
    }
    return traits;
  };
  for (const std::string& path : paths) {
    const Ref<ParticleEffect> here = ParticleEffect::FromJson(assets::NameOf(path), *assets::ReadJson(path + ".json"));
    EXPECT_EQ(traits(*ParticleEffect::Load(path)), traits(*here)) << path;
  }
}

// A sprite that is missing is the same fault in one read ahead as in one made here.
TEST_F(Particles, AMissingSpriteOfOneReadAheadIsReportedAsItIsHere) {
  const TempFolder folder;
  const std::string definition = R"({"emitters": {"a": {"sprite": "nothing"}}})";
  folder.Write("particles/lost.json", definition);
  assets::SetFolder(folder.Path());
  const LoggedErrors errors;
  ParticleEffect::ReadAhead({"particles/lost"});
  std::string here;
  try {
    ParticleEffect::FromJson("lost", Json::Parse(definition));
  } catch (const JsonError& failure) {
    here = failure.what();
  }
  EXPECT_THAT(here, testing::HasSubstr("There is no sprite nothing"));
  for (int load = 0; load < 2; ++load) {
    try {
      ParticleEffect::Load("particles/lost");
      ADD_FAILURE() << "loaded";
    } catch (const JsonError& failure) {
      EXPECT_EQ(failure.what(), here);
    }
  }
  EXPECT_THAT(errors.Messages(), testing::Each(testing::HasSubstr("textures/nothing.png")));
}

// One that is held, by a node that shows it too, is shared by whoever loads it meanwhile; loading holds none, so one
// that nobody holds any longer is let go of and made again.
TEST_F(Particles, OneHeldIsSharedAndOneLetGoOfIsMadeAgain) {
  const TempFolder folder;
  folder.Write("particles/spark.json", R"({"emitters": {}, "duration": 2})");
  assets::SetFolder(folder.Path());
  WeakRef<ParticleEffect> watched;
  Node* shown = nullptr;
  {
    const Ref<ParticleEffect> first = ParticleEffect::Load("particles/spark");
    watched = first;
    EXPECT_EQ(&*ParticleEffect::Load("particles/spark"), &*first);
    shown = &first->Spawn(nullptr);
  }
  EXPECT_EQ(&*ParticleEffect::Load("particles/spark"), &*watched.Lock());
  shown->Destroy();
  Frames();
  EXPECT_FALSE(watched);
  EXPECT_EQ(ParticleEffect::Load("particles/spark")->duration, 2);
}

TEST(BuiltAssets, EveryParticleEffectLoads) {
  for (const std::string& name : assets::List("particles", ".json")) {
    EXPECT_NO_THROW(ParticleEffect::Load("particles/" + name)) << name;
  }
}

}  // namespace
}  // namespace host
