/*
 * Plays bouts from the countdown to the end and checks what decides them: the clock, a lead of
 * eight, the golden point, fouls, lessons that hold the start back, and fights that are broken off
 * or repeated. Short scripted bouts pin down single rules, while seeded random ones check that the
 * same rules hold for many opponents and moves. The random bouts draw taps from a generator of
 * their own and seed the game's separately, so that a seed fixes the whole bout. The last test
 * replays a seed in separate processes to prove it.
 */
#include "fight/bout_test.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/presentation/hud/fight_ui.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/events/coroutine.h"
#include "host/core/random.h"
#include "host/scene/scene.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament_progress.h"
#include "support/own_process.h"

namespace {

using Side = BoutTest::Side;

class BoutFlow : public BoutTest {
 protected:
  static int TimeLeft() { return SFight::Instance().fightUI->GetTime(); }

  // Place() waits until the flag of an earlier point has been cleared, so the one seen here
  // belongs to this strike. It returns in the frame of the hit, while the fighters are still held.
  void Hit(Side side) {
    Place(320);
    Forward(side);
    ASSERT_TRUE(RunUntil([] { return RevealProperties::SOMEONE_SCORED; }));
  }

  // The dummy does not strike and neither does the player, so the two seconds run out at 0:0.
  void ReachGoldenPoint(const Loadout& left) {
    Begin(left, {}, Practice(2));
    // The banner of an earlier golden point may still be on, so it is the end of the clock that tells this one comes.
    ASSERT_TRUE(RunUntil([] { return TimeLeft() == 0 && !IsFree(Side::Left); }));
    ASSERT_TRUE(RunUntil([] { return IsShowing("GoldenPoint"); }));
    Settle();
    EXPECT_FALSE(HasEnded());
  }
};

TEST_F(BoutFlow, NobodyMovesBeforeTheCountdownHasEnded) {
  // The weight makes the opponent eager to come forward, so it is the countdown alone that keeps
  // him at the starting distance of 400.
  Load(Dummy({}, R"({"ponderInDistance": 1})"), Practice(30));
  Seconds(3);
  Forward();
  EXPECT_EQ(Distance(), 400);
  Settle();
  EXPECT_NEAR(float(host::time::Now()), 3.6f, 0.2f);
  EXPECT_GT(Distance(), 520);
}

TEST_F(BoutFlow, TheClockStandsStillForAPointAndThenEndsTheBout) {
  Begin({}, {}, Practice(5));
  Hit(Side::Right);
  ASSERT_TRUE(RunUntil(HasEnded));
  EXPECT_EQ(TimeLeft(), 0);
  EXPECT_TRUE(IsShowing("TimesUp"));
  EXPECT_FALSE(IsShowing("Domination"));
  // Once the bout has ended, a tap must no longer start an action.
  Forward();
  EXPECT_FALSE(Left().Reveal().RevealIsAction());
  EXPECT_EQ(Scores(), std::pair(0, 1));
}

TEST_F(BoutFlow, ALeadOfEightIsAFinishingStrikeInSlowMotion) {
  Begin({}, {}, Practice(30));
  // The next hit makes it 7:0, which is not enough, and the one after that 8:0, which is.
  Left().SetScore(6);
  Hit(Side::Left);
  Settle();
  EXPECT_FALSE(IsShowing("Domination"));

  Hit(Side::Left);
  Frames(2);
  EXPECT_TRUE(IsShowing("Domination"));
  EXPECT_EQ(host::time::Scale(), 0.5f);
  EXPECT_FALSE(HasEnded());
  // The limit is counted in frames, so the halved time scale does not stretch it.
  ASSERT_TRUE(RunUntil(HasEnded, 2));
  EXPECT_EQ(host::time::Scale(), 1);
  EXPECT_EQ(Scores(), std::pair(8, 0));
}

TEST_F(BoutFlow, TheGoldenPointGoesToTheFirstHitAlsoOfACombination) {
  // The points are those of the first hit alone: a combination must not go on to its second once
  // the bout is decided.
  for (const auto& [move, points] : {std::pair("ab_13", 2), std::pair("ab_22", 1), std::pair("ab_32", 2)}) {
    SCOPED_TRACE(move);
    ReachGoldenPoint({Move(move)});
    Hit(Side::Left);
    ASSERT_TRUE(RunUntil(HasEnded));
    EXPECT_EQ(Scores(), std::pair(points, 0)) << move;
  }
}

TEST_F(BoutFlow, AFoulLosesTheGoldenPoint) {
  ReachGoldenPoint({});
  // This stands the player at -900, so that a single step back takes him over the edge.
  Place(600, -600);
  Backward();
  ASSERT_TRUE(RunUntil(HasEnded));
  EXPECT_EQ(Scores(), std::pair(-1, 0));
}

TEST_F(BoutFlow, AHitThatTheClockCutsOffLeavesNoPointsForTheNextBout) {
  Begin({Move("ab_53")}, {}, Practice(3));
  // With the opponent one point ahead, the bout can end on the clock instead of going to a golden
  // point.
  Right().SetScore(1);
  Place(335);
  ASSERT_TRUE(RunUntil([] { return TimeLeft() == 1; }));
  Seconds(0.65f);
  Forward();
  ASSERT_TRUE(RunUntil(HasEnded));
  // The hit has landed and its three points are pending, but the clock ran out before they were
  // added. Had they been kept, the next bout's single hit would not give 1:0.
  ASSERT_EQ(Left().Reveal().CurrentPoints, 3);
  Seconds(1);
  EXPECT_EQ(Scores(), std::pair(0, 1));
  EXPECT_EQ(Left().Reveal().ComboRepeat, 0);

  Begin({Move("ab_11")}, {});
  Hit(Side::Left);
  EXPECT_EQ(Scores(), std::pair(1, 0));
}

TEST_F(BoutFlow, AnotherRoundStartsFromTheFirstPlacesWithAFullClock) {
  Begin({}, {}, Practice(4));
  Hit(Side::Left);
  ASSERT_TRUE(RunUntil(HasEnded));
  Seconds(1);
  SFight::Instance().fightResolver->Controller().RestartPlayers(true);
  Seconds(2.5f);
  // The countdown of the new round is still running here, so the fighters must be back at their
  // first places, 400 apart.
  EXPECT_EQ(Scores(), std::pair(0, 0));
  EXPECT_NEAR(Left().GetPositionX(), -200, 1);
  EXPECT_NEAR(Right().GetPositionX(), 200, 1);
  Settle();
  // One of the four seconds may already have gone by the time both are free.
  EXPECT_GE(TimeLeft(), 3);
  Hit(Side::Right);
  EXPECT_EQ(Scores(), std::pair(0, 1));
}

TEST_F(BoutFlow, AFightGivenUpBetweenTheHitsOfACombinationScoresNothingMore) {
  Begin({Move("ab_32")}, {});
  Hit(Side::Left);
  // A repeat of 1 shows that the combination still has a hit to come when the fight is given up.
  ASSERT_EQ(Left().Reveal().ComboRepeat, 1);

  // A reload stops the shared runner and then gives the fight up, and the strike may end in that very frame.
  MCoroutine::Instance().StopAll();
  SFight::Instance().Destroy();
  Left().Reveal().IsStriking = false;
  Seconds(1);
  EXPECT_EQ(Scores(), std::pair(0, 0));
}

class PunchLesson : public BoutTest {
 protected:
  PunchLesson() : BoutTest("white") {}

  // The lesson is found by the step of each tournament's current level; levels without a step are
  // passed over.
  static Ref<TournamentTutorial> Lesson() {
    const auto tutorials = MDomainCache::myTournaments->getTutorialTournament();
    for (const Ref<TournamentTutorial>& tutorial : *tutorials) {
      const Ref<TutorialStep> step = tutorial->getCurrentTournamentLevel()->getTutorialStep();
      if (step && step->getName() == "BLOCK") return tutorial;
    }
    throw std::logic_error("No tournament teaches punches");
  }

  // The box is a top-level node of the current scene and not a child of the fight's root, so
  // IsShowing() would not find it.
  static bool BoxIsOpen() {
    return std::ranges::any_of(host::Scene::Current().TopLevel(),
                               [](const Ref<host::Node>& node) { return node->Name() == "infoBox"; });
  }
};

TEST_F(PunchLesson, ItsBoxGoesWithAFightThatIsAborted) {
  Load(Dummy({}), Lesson());
  Seconds(0.5f);
  ASSERT_TRUE(BoxIsOpen());
  SFight::Instance().Destroy();
  Frames(2);
  EXPECT_FALSE(BoxIsOpen());

  // The game may also be quit with it open.
  Load(Dummy({}), Lesson());
  Seconds(0.5f);
  EXPECT_TRUE(BoxIsOpen());
}

TEST_F(PunchLesson, HoldsTheFirstBoutOfItsLevelBackUntilATap) {
  Load(Dummy({}), Lesson());
  Seconds(0.5f);
  TapAt({0.5f, 0.5f});
  Seconds(5);
  EXPECT_FALSE(IsShowing("321")) << "the tap came before the text could be read";
  TapAt({0.5f, 0.5f});
  Settle();

  // With progress saved, the level is past its first bout, and Settle() gets through the countdown
  // without a tap.
  Load(Dummy({}), Lesson()->saveProgress(1));
  Settle();
}

class BlockLesson : public BoutTest {
 protected:
  /// Plays until time has stopped. The fighters start that far apart.
  void Open(const Ref<Ai>& opponent, float distance = 400) {
    Load(opponent, Lesson());
    // Place() cannot be used here: it waits for both fighters to be free, and the lesson holds
    // them until it is over.
    Stand(distance);
    Seconds(1.5f);
    TapAt({0.5f, 0.5f});
    ASSERT_TRUE(RunUntil([] { return host::time::Scale() == 0; }));
  }

  static Ref<Tournament> Lesson() { return MDomainCache::myTournaments->find("challenge_yellow_1"); }

  void ExpectBoutToBegin() {
    ASSERT_TRUE(RunUntil([] { return IsShowing("321"); }));
    EXPECT_EQ(host::time::Scale(), 1);
    EXPECT_EQ(Scores(), std::pair(0, 0));
    EXPECT_TRUE(RunUntil([] { return IsFree(Side::Left); }));
  }
};

TEST_F(BlockLesson, StopsTimeUntilThePlayerBlocks) {
  Open(FetchOpponent(Lesson(), Lesson()->getCurrentAiLevel()));
  Forward();
  // These seconds are frames run while game time stands still; the tap forward must not have ended
  // the lesson, and the strike must still be in the air.
  Seconds(5);
  EXPECT_EQ(host::time::Scale(), 0);
  EXPECT_TRUE(Right().Reveal().IsStriking);

  Backward();
  EXPECT_TRUE(Left().Reveal().IsBlocking);
  EXPECT_TRUE(Left().Reveal().EnhanceDistance);
  ExpectBoutToBegin();
}

TEST_F(BlockLesson, GoesOnWhenThereIsNoStrikeToBlock) {
  // From 780 apart the opponent has nothing to strike at, so the lesson must end without a tap.
  Open(Dummy({}), 780);
  EXPECT_FALSE(Right().Reveal().IsStriking);
  ExpectBoutToBegin();
}

TEST_F(BlockLesson, GoesOnWhenTheTapIsAStepBack) {
  Open(Dummy({}));
  // They have moved since the lesson opened. Standing them apart again makes the tap a step back
  // and not a block.
  Stand(400);
  Backward();
  EXPECT_TRUE(Left().Reveal().IsGoingBackward);
  ExpectBoutToBegin();
}

/// QUILLMAR_BOUTS=1000 in the environment plays that many in place of a handful.
class RandomBouts : public BoutTest {
 protected:
  RandomBouts() : BoutTest("black") {}

  /// Plays one to its end, and returns where the fighters stood and what they had scored, second by second.
  std::string Play(int seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // The generator replaces a seed of 0 with 1, so without the addition seeds 0 and 1 would give
    // the same taps.
    std::minstd_rand finger(seed + 1);
    Stage(seed, finger);

    std::string story;
    // Seeds ending in 0 to 4 give 4, 12, 20, 28 and 36, the average number of frames from one tap
    // to the next: with 4, half of the even frames bring a tap.
    const int framesPerTap = 4 + seed % 5 * 8;
    for (int frame = 0; !HasEnded(); ++frame) {
      if (frame > kLongestBout || Right().GetPositionX() - Left().GetPositionX() < kTouching) {
        ADD_FAILURE() << "the bout hangs, or the fighters cross, in frame " << frame;
        return story;
      }
      if (frame % 60 == 0) story += fmt::format("{} {} {}; ", Left().GetPositionX(), Distance(), Scores().first);
      // Taps fall on even frames so that the release of one arrives before the next. Forward() and
      // Backward() run a frame themselves, so each pass is one frame either way.
      if (frame % 2 == 0 && finger() % framesPerTap < 2) {
        finger() % 5 < 3 ? Forward() : Backward();
      } else {
        Frames();
      }
    }
    const int lead = std::abs(Scores().first - Scores().second);
    EXPECT_NE(lead, 0);
    // A bout may end early only by a lead of eight or more; with less, the clock must have run
    // out.
    EXPECT_TRUE(lead > 7 || SFight::Instance().fightUI->EndGame());
    return story;
  }

 private:
  static constexpr int kLongestBout = 180 * 60;
  static constexpr float kTouching = 170;

  /// Every level in turn, as an ordinary opponent and as a boss, against moves of any element.
  void Stage(int seed, std::minstd_rand& dice) {
    static constexpr std::array kElements = {"no", "fire", "water", "wind"};
    static constexpr std::array kMoves = {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43, 51, 52, 53, 61};
    for (Ref<Ability>& slot : MDomainCache::player->getAbilities()) {
      const std::string id = fmt::format("ab_{}", kMoves[dice() % kMoves.size()]);
      const char* element = kElements[dice() % kElements.size()];
      slot = Move(id, element, int(dice() % 14));
    }
    const Ref<BeltTournaments> belt = MDomainCache::myTournaments;
    // Seed 27, for example, meets the boss at lvl8 with a progress of 2; seed 28 an ordinary
    // opponent at lvl9.
    const Ref<Tournament> source = seed % 3 == 0 ? belt->getBossTournament()->getFirst() : belt->getFirst();
    const Ref<Ai> opponent = FetchOpponent(source, fmt::format("lvl{}", seed % 10 + 1), seed / 10);
    // Seeding right before the load keeps draws made during the setup from shifting those of the
    // bout.
    host::random::Seed(seed);
    Load(opponent, Practice(30));
  }
};

TEST_F(RandomBouts, EndByTheRules) {
  const char* wanted = std::getenv("QUILLMAR_BOUTS");
  for (int seed = 0; seed < (wanted ? std::stoi(wanted) : 10) && !HasFailure(); ++seed) Play(seed);
}

class Newcomer : public BoutTest {
 protected:
  Newcomer() : BoutTest("white") {}

  /// Taps forward about twice a second, without looking at the opponent.
  bool Wins(int seed) {
    std::minstd_rand finger(seed + 1);
    const Ref<Tournament> cup = MDomainCache::myTournaments->getNormalTournament()->getFirst();
    const Ref<Ai> opponent = FetchOpponent(cup, cup->getCurrentAiLevel(), seed);
    host::random::Seed(seed);
    Load(opponent, Practice(cup->getTimer()));
    for (int frame = 0; frame < 180 * 60 && !HasEnded(); ++frame) {
      // One even frame in fifteen brings a tap, which is one in thirty frames on average.
      frame % 2 == 0 && finger() % 15 == 0 ? Forward() : Frames();
    }
    return Scores().first > Scores().second;
  }
};

TEST_F(Newcomer, WinsMostBoutsOfTheWhiteBelt) {
  constexpr int kBouts = 12;
  int wins = 0;
  for (int seed = 0; seed < kBouts; ++seed) wins += Wins(seed);
  EXPECT_GT(wins, kBouts / 2);
}

/// A whole run of the game of its own.
class Replay final : public RandomBouts {
 public:
  using RandomBouts::Play;
  // The framework leaves this method abstract, and a bout can be created by hand only if it is
  // defined.
  void TestBody() override {}
};

TEST(SeededBout, IsTheSameEveryTime) {
  const TempFolder folder;
  const auto storyOf = [&](int seed) {
    // Each run gets a process of its own, so no state of an earlier bout can reach it, and the
    // story comes back through a file.
    InOwnProcess([&] { std::ofstream(folder.Path() + "/story") << Replay().Play(seed); });
    std::string story;
    std::getline(std::ifstream(folder.Path() + "/story"), story);
    return story;
  };
  const std::string story = storyOf(7);
  EXPECT_EQ(storyOf(7), story);
  // Seeds 7 and 17 share the level, the kind of opponent and the pace of the taps, so the stories
  // must differ through the draws and the progress.
  EXPECT_NE(storyOf(17), story);
}

}  // namespace
