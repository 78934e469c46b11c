/*
 * Runs staged fights and checks what the player sees and hears around them: panels, score display,
 * round banners, high score, backgrounds and music. Most tests drive the scene through Begin or
 * Load and then read sprites, texts and positions from its nodes. Several start a second fight
 * within one test, because what the first leaves behind is the very thing being checked.
 */
#include "app/settings/app_settings.h"
#include "domain/domain_cache.h"
#include "fight/presentation/fight_vfx.h"
#include "fight/presentation/panels/boss_ui.h"
#include "fight/presentation/panels/endless_ui.h"
#include "fight/presentation/stage/fight_map.h"
#include "fight/presentation/staged_fight_test.h"
#include "framework/audio/audio_player.h"
#include "framework/view_kit.h"
#include "host/audio/audio.h"
#include "progression/model/kind_tournaments.h"

namespace {

using FightScene = StagedFightTest;

TEST_F(FightScene, EachKindOfTournamentGetsItsOwnPanelAndNoOther) {
  const std::vector<std::pair<Ref<Tournament>, std::string>> fights = {
      {MakeTournament<TournamentBoss>("boss"), "BossUI"},
      {MakeTournament<TournamentNormal>("normal"), ""},
      {MakeTournament<TournamentChallenge>("challenge"), "ChallengeUI"},
      {MakeTournament<TournamentSDProgress>("d"), "ScoreDifferenceProgressUI"},
      {MakeTournament<TournamentSurvival>("survival"), "EndlessUI"},
      {MakeTournament<TournamentGoldenProgress>("f"), ""},
      {MakeTournament<TournamentGoldenEndless>("golden"), "EndlessUI"},
      {MakeTournament<TournamentElement>("element"), ""},
      {MakeTournament<TournamentTutorial>("tutorial"), ""}};
  for (const auto& [tournament, expected] : fights) {
    SCOPED_TRACE(tournament->getId());
    Begin({}, {}, tournament);
    for (const char* panel : {"BossUI", "ChallengeUI", "ScoreDifferenceProgressUI", "EndlessUI"}) {
      // Because expected is a std::string, the names are compared by content. A panel left over
      // from the fight before fails here as much as a missing one.
      EXPECT_EQ(HudHas(panel), panel == expected) << panel;
    }
    const bool hasChallenges = tournament->isChallenge() || tournament->isSDTournament();
    EXPECT_EQ(Left().Reveal().IsChallengeUI, hasChallenges);
    EXPECT_EQ(Right().Reveal().IsChallengeUI, hasChallenges);

    // The clock neither stands nor counts double, whatever it did in the fight before.
    const int limit = tournament->getTimer();
    // The starting time is read only once the display is active, so that the three seconds below
    // are measured on a clock the player can see.
    ASSERT_TRUE(RunUntil([] { return Hud().Root()->IsActive(); }));
    const int before = Hud().GetTime();
    Seconds(3);
    const bool runs = limit > 0 && limit < kUntimed;
    // There are three outcomes: a timed fight shows three seconds less, say 25 after 28, a limit
    // of 0 shows 0, and an untimed fight shows an asterisk.
    EXPECT_EQ(TextOn(OnHud("header/Timer/value")), runs ? std::to_string(before - 3) : limit == 0 ? "0" : "*");
  }
}

TEST_F(FightScene, TheDisplayFollowsABoutAndStartsAfreshForTheNext) {
  Begin({}, {});
  EXPECT_EQ(OnHud("ScoreL").Position().x, -445);
  Score(Side::Left);
  Score(Side::Left);
  Score(Side::Right);
  EXPECT_EQ(TextOn(OnHud("ScoreL/AnimationRoot/value")), "2");
  EXPECT_EQ(TextOn(OnHud("ScoreR/AnimationRoot/value")), "1");
  Place(250, 400);
  Frames(3);
  EXPECT_EQ(SpriteOn(OnHud("Controls/forward/action")), "Icon_Strike");
  // The map shrinks positions by 1.84, so a fighter at 184 belongs at about 100; the 5 allows for
  // some lag or drift.
  EXPECT_NEAR(OnHud("MiniMap/blue").Position().x, Left().GetPositionX() / 1.84f, 5);

  // The end screens take the display away.
  Hud().AnimateHide();
  // The score slides left from its resting place at -445. The fight begun below must find it back
  // there, with its count at 0.
  Seconds(0.6f);
  EXPECT_LT(OnHud("ScoreL").Position().x, -600);
  Hud().Hide();

  // This has to come before Begin, as the display of the new fight is expected to come up without
  // its controls.
  AppSettings::controlsNew->Disable();
  Begin({.move = Move("ab_13")}, {});
  EXPECT_EQ(OnHud("ScoreL").Position().x, -445);
  EXPECT_EQ(TextOn(OnHud("ScoreL/AnimationRoot/value")), "0");
  EXPECT_EQ(SpriteOn(OnHud("AbQue/circle/abilities")), Move("ab_13")->getIcon());
  // The next ability sits at the bottom of the ring, hence lower than the ring's own node.
  EXPECT_LT(OnHud("AbQue/circle/abilities").WorldPosition().y, OnHud("AbQue").WorldPosition().y);
  EXPECT_FALSE(OnHud("Controls").IsActive());
}

TEST_F(FightScene, BossRoundsAreCalledCountedAndTakenBack) {
  const auto boss = MakeTournament<TournamentBoss>("boss");
  Begin({}, {}, boss);
  // The cast fits only because the fight was begun with a boss tournament.
  PBossUI& panel = *Scene().additionFightUI.To<PBossUI>();
  const auto dots = [] {
    std::string colours;
    // The left side is read first, two dots a side, so GrGr means one round each.
    for (const char* side : {"BossUI/RoundsL", "BossUI/RoundsR"}) {
      for (const Ref<host::Node>& dot : OnHud(side).Children()) colours += SpriteOn(*dot) == "Dot_Green" ? 'G' : 'r';
    }
    return colours;
  };
  EXPECT_TRUE(IsShowing("1stRound"));
  // The right side wins two rounds and has one taken back, while the left keeps its one.
  panel.UpdateRoundLeft().UpdateRoundRight().UpdateRoundRight().DecreaseBossRounds();
  EXPECT_EQ(dots(), "GrGr");
  panel.UpdateRoundRight();
  EXPECT_EQ(dots(), "GrGG");
  panel.Reset();
  EXPECT_EQ(dots(), "rrrr");

  for (const auto& [round, banner] : {std::pair{2, "2ndRound"}, {3, "3rdRound"}, {-1, "GoldenPoint"}, {4, "321"}}) {
    // Checked before each call, so that a banner already on screen cannot pass for the one just
    // asked for.
    EXPECT_FALSE(IsShowing(banner));
    Scene().fightVFX->PlayStartCountdown(round);
    EXPECT_TRUE(IsShowing(banner)) << banner;
  }
  Scene().fightVFX->PlayTimesUp().PlayDomination().PlayChallengeFailed();
  // Of three banners called in a row, only the last may remain.
  EXPECT_TRUE(IsShowing("ChallengeFailed") && !IsShowing("TimesUp") && !IsShowing("Domination"));
}

TEST_F(FightScene, AnEndlessRunIsMeasuredAgainstTheHighScoreBeforeIt) {
  const auto run = MakeTournament<TournamentSurvival>("survival");
  Load(Dummy({}), run);
  const Ref<PHighScore> score = New<PHighScore>(nullptr)->SetSharedData(run);
  run->saveProgress(11);
  EXPECT_FALSE(score->IsNewHighScore());
  run->wonMatch();
  run->wonMatch();
  Scene().additionFightUI->Update();
  EXPECT_TRUE(score->IsNewHighScore());
  // The two wins come on top of the saved 11.
  EXPECT_EQ(TextOn(OnHud("EndlessUI/highScore/highScore value")), "13");

  run->loseMatch();
  Scene().additionFightUI->Reset();
  EXPECT_EQ(TextOn(OnHud("EndlessUI/highScore/currentScore value")), "0");
  EXPECT_FALSE(score->IsNewHighScore());
}

std::string LayerScales() {
  std::string scales;
  for (const char* layer :
       {"thirdPlan/thirdPlan", "secondPlan/secondPlan", "firstPlan/firstPlan", "foreground/foreground"}) {
    // fmt writes a float in the shortest form that reads back the same, so the scales can be
    // compared as text.
    if (!scales.empty()) scales += ' ';
    scales += fmt::format("{}", NodeAt(SFight::Instance().Root()->GetNode(), layer).Scale().x);
  }
  return scales;
}

TEST_F(FightScene, TheStageChangesItsPicturesButKeepsTheFirstFightsScale) {
  Load(Dummy({}), MakeTournament<TournamentNormal>("normal", "[]", "arena"));
  // This reference is held across the next Load, so the stage must keep its nodes and change only
  // their sprites.
  const host::Node& floor = NodeAt(Scene().Root()->GetNode(), "firstPlan/firstPlan");
  const auto shows = [&](const std::string& map) {
    // A sprite's name lacks the map's folder, so the cached sprites themselves are compared to
    // tell one map from another.
    return floor.Require<host::Image>().GetSprite() == MSpriteCache::Get(map + "/bg_first_plan");
  };
  Load(Dummy({}), MakeTournament<TournamentNormal>("normal", "[]", "dojo"));
  EXPECT_TRUE(shows("dojo"));
  // The 1.17 belongs to the arena, where this stage was built; one built in the dojo has 1.1, as
  // the next test shows.
  EXPECT_EQ(LayerScales(), "3 1.17 1.17 1");

  // The backgrounds follow a fixed order. Thirteen steps from dojo reach desert_dark and the
  // fourteenth bridge, so a map added in between shifts these counts.
  for (int i = 0; i < 13; ++i) Scene().ChangeBackground();
  EXPECT_TRUE(shows("desert_dark"));
  Scene().ChangeBackground();
  EXPECT_TRUE(shows("bridge"));
}

TEST_F(FightScene, AStageBuiltElsewhereKeepsItsScaleInTheArena) {
  Load(Dummy({}), MakeTournament<TournamentNormal>("normal", "[]", "dojo"));
  Load(Dummy({}), MakeTournament<TournamentNormal>("normal", "[]", "arena"));
  EXPECT_EQ(LayerScales(), "3 1.1 1.1 1");
}

TEST_F(FightScene, TheMusicPlaysOnForAMomentAfterTheEnd) {
  Load(Dummy({}), Practice());
  // Loading the track by name has to give the source the scene is playing, or its state would say
  // nothing about the scene.
  const host::AudioSource& music = MAudioPlayer::Load(Practice()->getMusic());
  Scene().DisableAudio();
  Seconds(0.7f);
  EXPECT_TRUE(music.IsStarted());
  Seconds(0.2f);
  EXPECT_FALSE(music.IsStarted());
}

TEST_F(FightScene, TheTutorialCanBringBackADisplayThatItSlidAway) {
  Load(Dummy({}), Practice());
  const Ref<PFightUI> hud =
      New<PFightUI>(MFactory::NULL_OVERLAY(nullptr))->SetSharedData(MDomainCache::player, nullptr);
  hud->Render().HideAllElements().ShowQue().HideQue();
  // Each full second lets the slides run out, because the position below is compared exactly.
  Seconds(1);
  hud->ShowScores().Show(0);
  Seconds(1);
  EXPECT_EQ(NodeAt(hud->Root()->GetNode(), "AbQue").Position().y, 824);
  EXPECT_EQ(TextOn(NodeAt(hud->Root()->GetNode(), "header/Timer/value")), "15");
}

}  // namespace

namespace {

TEST_F(FightScene, AStageWithoutATournamentHasEmptyLayersUntilItIsGivenOne) {
  const Ref<MEntity> holder = MFactory::NULL_EMPTY(nullptr);
  // The stage is built by hand on an empty node with no tournament, so Render must cope with null
  // and leave the layers without sprites.
  const Ref<PFightMap> stage = New<PFightMap>(holder)->SetSharedData(nullptr).Render();
  host::Node& root = holder->GetNode();
  for (const char* layer :
       {"thirdPlan/thirdPlan", "secondPlan/secondPlan", "firstPlan/firstPlan", "foreground/foreground"}) {
    EXPECT_FALSE(NodeAt(root, layer).Require<host::Image>().GetSprite()) << layer;
  }
  stage->SetSharedData(MakeTournament<TournamentNormal>("normal", "[]", "lake")).Update();
  EXPECT_EQ(SpriteOn(NodeAt(root, "firstPlan/firstPlan")), "bg_first_plan");
}

}  // namespace
