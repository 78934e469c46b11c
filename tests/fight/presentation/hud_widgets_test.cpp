/*
 * Tries the pieces of the fight display one at a time, without a fight around them: clock, ability
 * ring, minimap, controls and progress bar. Each is rendered on a node of its own, driven through
 * its calls and the passing of frames, and judged by the scale, position, alpha or text of its
 * nodes. The last test checks the clips, particles and pictures instead, since the widgets' timing
 * and layout rest on them.
 */
#include "fight/presentation/hud/ability_que.h"
#include "fight/presentation/hud/controls.h"
#include "fight/presentation/hud/fight_timer.h"
#include "fight/presentation/hud/minimap.h"
#include "fight/presentation/panels/progress_bar.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/canvas.h"
#include "framework/view_kit.h"
#include "host/animation/clip.h"
#include "host/audio/audio.h"
#include "host/particles/particle_effect.h"
#include "progression/model/tournament_boss.h"
#include "support/framework_test.h"
#include "support/node_contents.h"
#include "support/records/cards.h"
#include "support/test_commands.h"

namespace {

class FightClock : public FrameworkTest {
 protected:
  void CountDownTo(int seconds) {
    for (int frames = 0; clock->GetTime() > seconds; ++frames) {
      // The limit keeps a stopped clock from hanging the test. A fatal failure returns only from
      // this helper, so the calling test still goes on.
      ASSERT_LT(frames, 4000);
      Frames();
    }
  }

  std::string Shown() const { return TextOn(NodeAt(clock->Root()->GetNode(), "value")); }
  const host::Node& Blood() const { return NodeAt(clock->Root()->GetNode(), "blood/bloodScreen"); }

  // Created along with the fixture, before SetUp, so each test has a fresh clock that is rendered
  // but not yet started.
  Ref<PFightTimer> clock = New<PFightTimer>(MFactory::NULL_WORLD(nullptr))->Render();
};

TEST_F(FightClock, PacesTheOpponentAndSoundsTheLastSeconds) {
  const auto first = New<CountingEvent>();
  const auto second = New<CountingEvent>();
  clock->BindEvent(first, 20).BindEvent(second, 20).SetTime(30).Agressive().InitializeController().Start();
  // The limit is the second at which the opponent turns aggressive: not yet at 25, but at 12.
  clock->Limit = 12;

  CountDownTo(25);
  EXPECT_TRUE(clock->CanMirror);
  EXPECT_FALSE(clock->AgressiveAi || clock->CanBecomeAgressive);
  CountDownTo(12);
  EXPECT_TRUE(clock->AgressiveAi && clock->CanBecomeAgressive);
  EXPECT_EQ(first->count, 1);
  // Both events were bound to second 20, and only the one bound first is raised.
  EXPECT_EQ(second->count, 0);
  CountDownTo(6);
  EXPECT_FALSE(clock->CanMirror);
  EXPECT_FALSE(MAudioPlayer::Load("gong").IsStarted());

  CountDownTo(5);
  // The gong is still silent at 6 and must have started a little over a second after the clock
  // reaches 5.
  Seconds(1.15f);
  EXPECT_TRUE(MAudioPlayer::Load("gong").IsStarted());
  EXPECT_TRUE(Blood().IsActive() && AlphaOf(Blood()) > 0);
  EXPECT_FALSE(clock->EndGame);

  CountDownTo(0);
  // The game ends slightly after the clock reaches zero, hence the short wait.
  Seconds(0.2f);
  EXPECT_TRUE(clock->EndGame);
  EXPECT_EQ(Shown(), "0");
  EXPECT_FALSE(Blood().IsActive());
}

TEST_F(FightClock, RunsAgainForAnotherRoundButNeverForAnUntimedMatch) {
  clock->SetTime(1001).InitializeController().Start().Stop();
  Seconds(3);
  EXPECT_EQ(Shown(), "*");
  EXPECT_FALSE(clock->HasStarted() || clock->EndGame);

  clock->SetTime(1).InitializeController().Start();
  CountDownTo(0);
  // The time is put back as soon as zero is reached, which must keep the game from ending. After
  // 2.5 s two whole seconds are gone from the 30.
  clock->SetAndResumeTime(30);
  Seconds(2.5f);
  EXPECT_EQ(Shown(), "28");
  EXPECT_FALSE(clock->EndGame);
}

using HudWidgets = FrameworkTest;

TEST_F(HudWidgets, TheRingBringsEachAbilityToTheBottomInTurn) {
  std::vector<Ref<Ability>> abilities;
  for (const char* id : {"a", "b", "c", "d"}) {
    abilities.push_back(MakeAbility(id, R"({"icon": "Ability_Kizami_Tsuki_"})")->calculateOther());
  }
  const Ref<PAbilityQue> que = New<PAbilityQue>(MFactory::NULL_WORLD(nullptr))->SetSharedData(abilities).Render();
  // The ring cannot be scaled before SetAbilities has filled it; calling in the wrong order
  // throws.
  EXPECT_THROW(que->ScaleUp(0), std::logic_error);
  que->SetAbilities();

  const auto expectNext = [&](int position) {
    // This leaves the turn time to finish before positions are read.
    Seconds(0.6f);
    for (const Ref<host::Node>& icon : NodeAt(que->Root()->GetNode(), "circle").Children()) {
      const bool isNext = icon->SiblingIndex() == position;
      // Every icon is checked, not just the expected one, so exactly one may be at the bottom and
      // enlarged.
      EXPECT_EQ(icon->WorldPosition().y < -180, isNext) << position;
      EXPECT_FLOAT_EQ(icon->Scale().x, isNext ? 0.9f : 0.8f) << position;
    }
  };
  // With four abilities the ring wraps from index 3 to 0.
  for (const int position : {1, 2, 3, 0, 1}) {
    que->Rotate();
    expectNext(position);
  }
  // The ring stands at 1 here, and Update takes it back to the first ability.
  que->Update();
  expectNext(0);
}

TEST_F(HudWidgets, AnEdgeWarningPulsesOnlyWhileItsFighterIsInDanger) {
  const Ref<PMinimap> minimap = New<PMinimap>(MFactory::NULL_WORLD(nullptr))->Render();
  const host::Node& warningL = NodeAt(minimap->Root()->GetNode(), "staticElements/warning");
  // Taken before any update, as the measure for a warning that is not pulsing.
  const auto resting = AlphaOf(warningL);

  for (const bool inDanger : {true, false, true}) {
    for (int frame = 0; frame < 20; ++frame) {
      // Both sides are updated in every frame, as the last argument tells them apart. The calm
      // side must not put out the warning of the other, and the third pass shows that a warning
      // can start again.
      minimap->UpdateBar(0, inDanger, true).UpdateBar(0, false, false);
      Frames();
    }
    EXPECT_EQ(AlphaOf(warningL) > resting, inDanger);
  }
}

TEST_F(HudWidgets, TheStopSignComesAndGoesAndTheBackArrowKeepsPointingBack) {
  const Ref<PControls> controls = New<PControls>(MFactory::NULL_WORLD(nullptr))->Render();
  const host::Node& stop = NodeAt(controls->Root()->GetNode(), "Stop_BadInput/stop");
  controls->BadInput(12, 34);
  Seconds(0.2f);
  EXPECT_GT(stop.Scale().x, 0);
  // The sign stands at a fixed place, whatever two numbers BadInput is given.
  EXPECT_EQ(stop.WorldPosition(), Vec3(0, 600, 0));

  // The end of a bout cuts the sign off.
  controls->DisableBadInput().EnableBadInput().ScaleUp();
  Seconds(1);
  // Allowing the sign again straight after cutting it off must not bring the old one back.
  EXPECT_EQ(stop.Scale().x, 0);
  // The arrow is mirrored by a negative scale, so an animation that scaled it to plain 1 would
  // turn it round.
  EXPECT_EQ(NodeAt(controls->Root()->GetNode(), "back").Scale().x, -1);
}

TEST_F(HudWidgets, TheProgressBarIsDividedByMatchesAndFillsByOne) {
  // Four levels make four matches and therefore three dividers, 266 apart. A progress of 1 fills a
  // quarter of the bar, and a win takes it to a half.
  const auto tournament = Read<TournamentBoss>(R"({"id": "boss", "aisLevels": ["lvl1", "lvl1", "lvl1", "lvl1"],
                                                  "rewards": [], "progress": 1})");
  const Ref<PProgressBar> bar = New<PProgressBar>(MFactory::NULL_WORLD(nullptr))->SetSharedData(tournament).Render();
  std::vector<float> dividers;
  for (const Ref<host::Node>& divider : NodeAt(bar->Root()->GetNode(), "Dividers").Children()) {
    dividers.push_back(divider->Position().x);
  }
  EXPECT_THAT(dividers, testing::ElementsAre(-266, 0, 266));

  const host::Image& fill = NodeAt(bar->Root()->GetNode(), "Fillable").Child(0).Require<host::Image>();
  bar->AnimateWin();
  EXPECT_EQ(fill.FillAmount(), 0.25f);
  Seconds(3);
  // The filling may stop just short of its goal after a win, but a loss must empty the bar
  // exactly.
  EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.011f);
  bar->AnimateLose();
  Seconds(3);
  EXPECT_EQ(fill.FillAmount(), 0);
}

// The display's code counts on these shapes of its pictures and clips.
TEST_F(HudWidgets, MarksGrowFromNothingAndTheCountdownIsOnTheBeatOfItsCalls) {
  const auto at = [](const char* clip, bool end) {
    const Ref<MImage> image = MFactory::CreateMImage(MFactory::NULL_WORLD(nullptr), nullptr, "mark", 0, 0, 1);
    const Ref<host::Clip> played = host::Clip::Load(std::string("animations/") + clip);
    // Applies the first or last moment of a clip directly, so no game time has to pass.
    played->Apply(image->GetNode(), end ? played->Length() : 0);
    return image;
  };
  for (const char* clip : {"endscreen/challengeShow", "endscreen/challengeCheckShow", "fight/controlsBadInput"}) {
    // A mark counts as shown once its scale is above zero, so a clip that began any larger would
    // show it too early.
    EXPECT_EQ(at(clip, false)->GetNode().Scale().x, 0) << clip;
  }
  EXPECT_EQ(AlphaOf(at("fight/bloodScreen", false)->GetNode()), 0);
  // Played backwards, the next move's icon sinks to the feet and is gone.
  EXPECT_GT(at("ability/fightNextAbShow", true)->GetNode().Position().y, 0);
  EXPECT_EQ(AlphaOf(at("ability/fightNextAbShow", true)->GetNode()), 255);
  EXPECT_EQ(at("ability/fightNextAbShow", false)->GetNode().Position().y, 0);
  EXPECT_EQ(AlphaOf(at("ability/fightNextAbShow", false)->GetNode()), 0);

  std::map<std::string, float> beats;
  // Named, as a loop over a member of a temporary would outlive it.
  const Ref<host::ParticleEffect> countdown = host::ParticleEffect::Load("particles/321");
  for (const host::Emitter& emitter : countdown->emitters) {
    // Emitters without sprites have no name to go by. As emplace does not overwrite, the first
    // emitter with a given sprite sets its beat.
    if (!emitter.sprites.empty()) beats.emplace(emitter.sprites.front()->Name(), emitter.start);
  }
  for (const auto& [number, call] : {std::pair{"three", 0.f}, {"two", 0.9f}, {"one", 1.6f}, {"fight", 2.33f}}) {
    // Stops here with the name of the missing number, where the lookup below would throw.
    ASSERT_TRUE(beats.contains(number)) << number;
    EXPECT_FLOAT_EQ(beats.at(number), call) << number;
  }
  // So that the tip of a strike's reach meets the knob as the hint turns to a strike.
  EXPECT_EQ(MSpriteCache::Get("FightUI_Range_Indicator")->Size().x, 490);
}

}  // namespace
