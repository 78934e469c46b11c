// The first fight: its lessons, its bout, and what a newcomer may do wrong in them.
#include <fmt/format.h>

#include <random>

#include "domain/player/player.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/hud/fight_ui.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"
#include "play/bout_player.h"
#include "play/game_test.h"
#include "play/lesson_player.h"
#include "play/newcomer.h"
#include "support/catalogue_move.h"
#include "tutorial/fight/tutorial_controller.h"
#include "tutorial/fight/tutorial_fight_scene.h"

namespace {

/// As shares of the screen, from its upper left corner.
constexpr Vec2 kBackward{0.25f, 0.8f};
constexpr Vec2 kForward{0.75f, 0.8f};
// Lies in the same column as kForward, so only its height can keep a tap there from counting as a
// forward one.
constexpr Vec2 kTooHigh{0.75f, 0.1f};
constexpr const char* kClock = "header/Timer/value";
constexpr const char* kWinReport = "tournament/wonmatch";

class FirstFight : public GameTest {
 protected:
  // Also sets pupil, which Hear and Obey's callers dereference. A test must therefore come through
  // here, directly or by StartBout, before it uses them.
  void StartLessons(const std::string& starter = "Sevrin") {
    Launch();
    Newcomer newcomer(*game);
    newcomer.CreatePlayer("Kestrel", starter);
    newcomer.UntilFight();
    pupil.emplace(*game);
  }

  /// Straight to the bout, in which the player knows only that move.
  void StartBout(const std::string& move = "ab_11") {
    // The flag is static and has to be set before StartLessons, which waits until the fight is
    // there.
    STutorialFight::NOOB_PLAYER = true;
    StartLessons();
    // The scene already stands with the newcomer's own moves, so the new list takes effect in the
    // fight only through RefreshPlayer.
    MDomainCache::player->setAbilities(FighterBase::AbilityList(FighterBase::kSlots, CatalogueMove(move)));
    Scene().RefreshPlayer(MDomainCache::player);
    Controller().ShowPlayers();
    Controller().ShowSensei();
    Scene().fightUI->ShowAllElements();
    game->UntilTrue("the bout begins", LessonPlayer::BoutIsOn);
  }

  /// Runs the clock out at 0 to 0 against an opponent who stands still, until the player may score.
  void ReachGoldenPoint() {
    // The opponent's routines stay stopped after this method. A test that wants him to move must
    // order it itself.
    Controller().AiController()->Controller().StopAllRoutines();
    Scene().fightUI->ResumeTimer(1);
    game->UntilTrue("time is up", [] { return Scene().fightUI->EndGame(); });
    // The gate is open during normal play, so waiting for it to open would succeed at once. It has
    // to be seen shut first, and the next wait then marks the end of the announcement.
    game->UntilTrue("the golden point is announced", [] { return !Left().IsMoveGateOpen(); });
    game->UntilTrue("play goes on", [] { return Left().IsMoveGateOpen(); });
    game->Seconds(0.5f);
  }

  // Turns a share into pixels: on a screen of 540x960, kForward becomes (405, 768).
  void TapAt(Vec2 share) { game->Tap(share * Vec2(host::screen::Size())); }
  void UntilShown(std::string_view words) {
    game->UntilTrue(
        words, [&] { return game->Shows(words); }, 15);
  }
  // Asks for exactly one report, so a win that is sent twice between two checks fails here as
  // well.
  void UntilWinIsReported() {
    game->UntilTrue(
        "the win is reported", [&] { return RequestsTo(kWinReport) == 1; }, 5);
  }
  // One counter serves the whole test and is padded to two digits, so the pictures sort in the
  // order they were taken: lesson_01_narrator, then lesson_02_hint.
  void Picture(std::string_view name) { Shot(fmt::format("lesson_{:02}_{}", ++pictures, name)); }

  /// Waits for the narrator's words, and taps his box.
  void Hear(std::string_view words) {
    game->UntilTrue(
        words, [&] { return pupil->NarratorSpeaks() && game->Shows(words); }, 15);
    game->Seconds(0.6f);
    Picture("narrator");
    game->Tap("Sensei/InfoBox/frame");
  }

  void HearOpponent(std::string_view words) {
    UntilShown(words);
    game->Seconds(0.5f);
    Picture("opponent");
  }

  /// Waits for a hint, tries the taps that it does not ask for, and then makes the move with a single one.
  void Obey(std::string_view hint, Vec2 tap, bool RevealProperties::*move) {
    // A reference, not a copy: the wait below has to read the controller's flag afresh at each
    // check. A tap other than kForward is taken for a backward one.
    const bool& isAccepted = tap == kForward ? Controller().EnableForwardInput : Controller().EnableBackwardInput;
    game->UntilTrue(
        hint, [&] { return game->Shows(hint) && isAccepted; }, 15);
    game->Seconds(0.4f);
    Picture("hint");
    // Both wrong taps come while the right one is already accepted, so it is the lesson that turns
    // them down and not a closed input. For MOVE FORWARD they are the left side and then the top
    // right.
    TapAt(tap == kForward ? kBackward : kForward);
    TapAt(kTooHigh);
    EXPECT_FALSE(Left().Reveal().RevealIsAction()) << hint;
    TapAt(tap);
    EXPECT_TRUE(Left().Reveal().*move) << hint << " at " << Controller().ReturnDistance();
  }

  // Moves the opponent alone, measured from where the player is now. A positive distance puts him
  // on the player's right.
  static void StandApart(float distance) { Right().UpdatePosition(Left().GetPositionX() + distance, -310); }
  static STutorialFight& Scene() { return STutorialFight::Instance(); }
  static TutorialController& Controller() { return Scene().tutorialController->Controller(); }
  static PPlayer& Left() { return *Scene().playerL; }
  static PPlayer& Right() { return *Scene().playerR; }
  // The player's score comes first, the opponent's second.
  static std::pair<int, int> Scores() { return {Left().Reveal().Score, Right().Reveal().Score}; }

  std::optional<LessonPlayer> pupil;
  int pictures = 0;
};

struct Starter {
  const char* name;
  const char* talent;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Starter's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Starter& starter, std::ostream* out) { *out << starter.talent; }

constexpr Starter kStarters[] = {{"Roskel", "strength"}, {"Sevrin", "speed"}, {"Tarquell", "range"}};

class EachPupil : public FirstFight, public testing::WithParamInterface<Starter> {};

TEST_P(EachPupil, LearnsEveryMoveWithOneTapAndWinsTheBout) {
  StartLessons(GetParam().name);
  Hear(GetParam().talent);
  for (int round = 0; round < 2; ++round) {
    Obey("MOVE FORWARD", kForward, &RevealProperties::IsGoingForward);
    Obey("MOVE BACKWARD", kBackward, &RevealProperties::IsGoingBackward);
  }
  HearOpponent("Let's see what you got.");
  Obey("MOVE FORWARD", kForward, &RevealProperties::IsGoingForward);
  Hear("Give him your best shot!");
  Obey("STRIKE", kForward, &RevealProperties::IsStriking);
  HearOpponent("Is that all you got?");
  EXPECT_EQ(Scores(), std::pair(1, 0));

  Obey("MOVE BACKWARD", kBackward, &RevealProperties::IsGoingBackward);
  Obey("MOVE BACKWARD", kBackward, &RevealProperties::IsGoingBackward);
  Hear("going backward will trigger");
  Obey("BLOCK", kBackward, &RevealProperties::IsBlocking);
  game->Frames(8);
  Picture("block");
  Obey("STRIKE", kForward, &RevealProperties::IsStriking);
  HearOpponent("What was that");
  // The earlier strike left the score at 1 to 0, so anything above 1 must come from the counter.
  EXPECT_GT(Scores().first, 1) << "the counter lands";
  EXPECT_EQ(host::time::Scale(), 1);

  pupil->PlayLessons();
  // The points scored in the lessons are wiped before the bout.
  EXPECT_EQ(Scores(), std::pair(0, 0));
  game->Seconds(1.2f);
  Picture("countdown");
  game->Seconds(2.5f);
  Picture("bout");
  pupil->WinBout();
  UntilWinIsReported();
}

INSTANTIATE_TEST_SUITE_P(FirstFight, EachPupil, testing::ValuesIn(kStarters));

class RandomTapping : public FirstFight, public testing::WithParamInterface<int> {};

TEST_P(RandomTapping, GetsThroughTheLessons) {
  const int seed = GetParam();
  StartLessons(kStarters[seed % 3].name);
  std::mt19937 dice(seed);
  const auto share = [&] { return float(dice() % 100) / 100; };
  // Even seeds tap hurriedly, with 0 to 2 frames between taps, and odd ones leave up to 24. Seed
  // 1, for instance, plays Sevrin with the long pauses.
  const int longestPause = seed % 2 == 0 ? 3 : 25;
  for (int frames = 0; !pupil->LessonsAreOver();) {
    // The lessons get 7200 frames. Each tap is counted as two of them, so the count grows even
    // when the pause is 0 and the loop always ends.
    ASSERT_LT(frames, 60 * 120) << "stuck at " << Controller().ReturnDistance() << ", time " << host::time::Scale();
    const float x = share();
    TapAt({x, share()});
    const int pause = int(dice() % longestPause);
    game->Frames(pause);
    frames += 2 + pause;
  }
  EXPECT_EQ(host::time::Scale(), 1);
  EXPECT_EQ(Scores(), std::pair(0, 0));
}

/// QUILLMAR_BOUTS asks for more seeds.
int SeedCount() {
  // Read while the tests are registered, so it must be in the environment before the program
  // starts. The default of 3 covers each starter once, as seed % 3 picks him.
  const char* count = std::getenv("QUILLMAR_BOUTS");
  return count ? std::atoi(count) : 3;
}

INSTANTIATE_TEST_SUITE_P(FirstFight, RandomTapping, testing::Range(0, SeedCount()));

TEST_F(FirstFight, TheLastLessonGoesOnWhenAMoveTurnsOutADash) {
  StartLessons();
  pupil->FollowUntil([&] { return game->Shows("BLOCK"); });
  StandApart(600);
  game->UntilTrue(
      "the opponent comes in and strikes", [] { return Controller().ShouldSlowDownTime; }, 5);

  game->Seconds(1);
  // The distance decides what a tap becomes. From 450 the backward tap is a move and not the block
  // that the hint asks for, so the lesson has to offer BLOCK again.
  StandApart(450);
  TapAt(kBackward);
  ASSERT_TRUE(Controller().GoingBackward(true));
  Obey("BLOCK", kBackward, &RevealProperties::IsBlocking);

  UntilShown("STRIKE");
  game->Seconds(1);
  // The same for the strike: from 480 the forward tap only carries him closer. PlayLessons then
  // has to reach the end from there, with time at its normal pace.
  StandApart(480);
  TapAt(kForward);
  ASSERT_TRUE(Controller().GoingForward(true));
  pupil->PlayLessons();
  EXPECT_EQ(host::time::Scale(), 1);
}

TEST_F(FirstFight, ALostBoutIsFoughtAgainWithAFullClock) {
  StartLessons();
  pupil->PlayLessons();
  game->UntilTrue("the bout begins", LessonPlayer::BoutIsOn);
  // A high score to begin with brings the loss about quickly.
  Right().SetScore(7);
  BoutPlayer(*game, Left(), Right()).PlayUntil(BoutPlayer::Aim::Lose, [] { return !LessonPlayer::BoutIsOn(); });
  UntilShown("Try harder, You can do it warrior!");
  // He stands on the stage, laid out for the usual view, and the next bout widens it again.
  EXPECT_EQ(MCamera::Main()->GetCamera().FieldOfView(), MCamera::VIEW_ANGLE);
  // The text is kept for two checks: that the clock stands still while the narrator speaks, and
  // that it later changes when it is set again.
  const std::string stoppedAt = game->TextOf(kClock);
  game->Seconds(1.5f);
  Picture("lost");
  EXPECT_EQ(game->TextOf(kClock), stoppedAt);

  // The clock is full again before the countdown, not only once the bout has begun.
  game->UntilTrue("the clock is set again", [&] { return game->TextOf(kClock) != stoppedAt; });
  EXPECT_FALSE(LessonPlayer::BoutIsOn());
  const std::string fullClock = game->TextOf(kClock);
  game->UntilTrue("the bout begins again", LessonPlayer::BoutIsOn);
  EXPECT_EQ(game->TextOf(kClock), fullClock) << "the last bout's clock runs on through the countdown";
  EXPECT_EQ(Scores(), std::pair(0, 0));
  EXPECT_FALSE(pupil->NarratorSpeaks());
  EXPECT_EQ(MCamera::Main()->GetCamera().FieldOfView(), MCamera::FIGHT_VIEW_ANGLE);
  // Without collisions neither fighter can score, so the bout is sure to last while the clock is
  // watched. They are switched on again below because WinBout needs its hits to land.
  Controller().DisablePlayersCollision();
  game->Seconds(3.5f);
  Picture("again");
  // Goes with the 3.5 seconds above; change one and the other must follow.
  EXPECT_EQ(game->TextOf(kClock), "12");
  EXPECT_EQ(RequestsTo("match"), 0);
  Controller().EnablePlayersCollision();
  pupil->WinBout();
  UntilWinIsReported();
}

TEST_F(FirstFight, SwitchingTheOpponentOnAgainEndsHisEarlierDecisions) {
  StartBout();
  game->UntilTrue("he rests", [] { return !Right().Reveal().RevealIsAction(); });
  // Makes the two decisions tell apart. One begun when he came to rest is due 0.1 s after the
  // switch, a new one 0.4 s after it. A move seen at 0.2 s could thus only be the old one.
  game->Seconds(0.3f);
  StandApart(700);
  Controller().TurnOnAi();
  // He thinks for 0.4 s before each move.
  game->Seconds(0.2f);
  EXPECT_FALSE(Right().Reveal().RevealIsAction());
  game->UntilTrue(
      "he moves", [] { return Right().Reveal().RevealIsAction(); }, 3);
}

TEST_F(FirstFight, ACombinationWinsTheGoldenPoint) {
  StartBout("ab_22");
  ReachGoldenPoint();
  StandApart(335);
  TapAt(kForward);
  UntilWinIsReported();
  // The first point ends the bout, so the rest of the combination adds nothing to the score.
  EXPECT_EQ(Scores(), std::pair(1, 0));
}

TEST_F(FirstFight, TheOpponentsGoldenPointIsALoss) {
  StartBout();
  ReachGoldenPoint();
  StandApart(320);
  // ReachGoldenPoint stopped his own decisions, so he is sent forward by hand, from near enough to
  // hit.
  Controller().MoveOpponentForward();
  UntilShown("Try harder");
  EXPECT_EQ(host::time::Scale(), 1);
  pupil->WinBout();
  UntilWinIsReported();
}

TEST_F(FirstFight, TheWKeyWinsAndTheReportWaitsForTheCollections) {
  StartBout();
  // Takes the collection away but keeps it alive here, so that the same object can be put back.
  // While it is missing, the win must stay unreported, even after three seconds.
  const Ref<BeltTournaments> tournaments = std::exchange(MDomainCache::myTournaments, nullptr);
  game->Key("w");
  game->Seconds(3);
  EXPECT_EQ(Scores(), std::pair(8, 0));
  EXPECT_EQ(RequestsTo(kWinReport), 0);
  MDomainCache::myTournaments = tournaments;
  UntilWinIsReported();
}

}  // namespace
