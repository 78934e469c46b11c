// How hard each belt is: how long a player who wins must wait for its boss, and how far a fixed rhythm of taps gets.
#include <fmt/format.h>

#include <algorithm>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/core/clock.h"
#include "host/scene/frame_time.h"
#include "play/runs/run_size.h"
#include "play/tournament_test.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament.h"
#include "progression/model/tournament_progress.h"

namespace {

constexpr const char* kBelts[] = {"yellow", "orange", "red",   "green", "blue",
                                  "purple", "brown",  "black", "dan1",  "dan2"};
/// From this belt on, the rhythm loses more bouts than it wins.
constexpr std::string_view kFirstHardBelt = "orange";
/// A countdown ends a second after the closure, and the player looks once a second.
constexpr double kLookingSeconds = 2;
/// The longest match that can run on past the end of a closure: a boss's two bouts of 45 s, and the screens.
constexpr double kMatchSeconds = 150;
/// Like a newcomer, the winner leaves an endless run after this many wins, unless it has paid a medal before.
constexpr int kLongestRun = 1;
/// A closure that ran out during a match selects its card this long after the main page is back.
constexpr float kSettleSeconds = 3;
/// Every belt's boss comes well before this.
constexpr int kMostMatches = 120;

double GameSeconds() { return double(host::time::Frame()) / host::time::kFramesPerSecond; }

class CurveRun : public TournamentTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    SignUp(GetParam());
    Launch();
    // The game's calendar runs with its frames, and the server's follows it before each match.
    host::clock::SetSource([start = server.Now(), from = host::time::Frame()] {
      return start + (host::time::Frame() - from) / host::time::kFramesPerSecond;
    });
    UntilMainMenu();
  }

  void TearDown() override {
    if (HasFailure()) Shot(fmt::format("curve_{}", GetParam()));
  }

  static Ref<Tournament> Offered() { return MDomainCache::myTournaments->SELECTED_TOURNAMENT; }
  static Ref<Tournament> Boss() { return Find(fmt::format("boss_{}", MDomainCache::player->getBelt())); }
  static bool BossIsReached() { return MDomainCache::myTournaments->isReachedBy(Boss(), *MDomainCache::player); }
  static int Medals() { return MDomainCache::player->getMedals(); }

  void KeepServerClock() { server.Post("debug/clock", Json::Object{{"now", host::clock::Now()}}); }

  /// Stays on the main page until the card that is offered can be played. Gives how long that took, which is no more
  /// than what was left of the card's closure.
  double WaitWhileClosed() {
    const double start = GameSeconds();
    const int closure = Offered()->getPreviousLockedDuration();
    const int left = Offered()->getTimeLeft();
    SCOPED_TRACE(fmt::format("{} is closed for {} s, {} s of them left", Offered()->getId(), closure, left));
    EXPECT_LE(left, closure);
    // The card opens when its countdown has run out, a second after the closure.
    while (Offered()->isLocked()) {
      const double waited = GameSeconds() - start;
      EXPECT_LE(waited, left + kLookingSeconds) << "the card stays closed after its closure";
      if (waited > left + kLookingSeconds) break;
      game->Seconds(1);
    }
    return GameSeconds() - start;
  }

  /// Plays the match of the card that is offered, bout after bout, and waits until the main page has settled. An
  /// endless run goes on until a loss, so the winner ends his by letting himself be beaten. Gives the bouts won and
  /// lost, that one left out.
  std::pair<int, int> PlayOffered(Aim aim) {
    const Ref<Tournament> tournament = Offered();
    SCOPED_TRACE(tournament->getId());
    KeepServerClock();
    Fight(tournament->getId());
    const int medals = Medals();
    int won = 0;
    int lost = 0;
    while (true) {
      if (!Fighter().Play(aim)) {
        ++lost;
        break;
      }
      ++won;
      if (tournament->isEndless()) {
        if (aim == Aim::Win && (Medals() > medals || won == kLongestRun)) {
          Fighter().Play(Aim::Lose);
          break;
        }
      } else if (won == (tournament->isBoss() ? 2 : 1)) {
        break;
      }
    }
    LeaveEndScreen();
    game->Seconds(kSettleSeconds);
    return {won, lost};
  }
};

/// A player who wins every bout that he is offered, and waits on the main page when the card offered is closed, reaches
/// the boss of his belt. He never waits for longer than the closure of the card, nor goes without a medal for longer
/// than the belt's longest closure and a match.
class CurveRunOfAWinner : public CurveRun {};

TEST_P(CurveRunOfAWinner, ReachesTheBossWithNoWaitBeyondAClosure) {
  int longestClosure = 0;
  for (const char* kind : {"normal", "element", "challenge", "flash", "difference"}) {
    const auto story = Find(fmt::format("{}_{}_1", kind, GetParam())).As<TournamentProgress>();
    if (!story) continue;
    for (const Ref<TournamentLevel>& level : story->getTournamentLevels()) {
      longestClosure = std::max(longestClosure, level->getLockingDuration());
    }
  }
  double waited = 0;
  double longestWait = 0;
  double longestDrought = 0;
  double lastMedal = GameSeconds();
  int medals = Medals();
  int matches = 0;
  for (; !BossIsReached(); ++matches) {
    ASSERT_LT(matches, kMostMatches) << "the boss was never reached, at " << Medals() << " medals";
    ASSERT_NE(Offered()->getId(), Boss()->getId());
    ASSERT_FALSE(Offered()->isForeverFinished()) << Offered()->getId() << " is offered, but finished";
    if (Offered()->isLocked()) {
      const double wait = WaitWhileClosed();
      waited += wait;
      longestWait = std::max(longestWait, wait);
      ASSERT_FALSE(Offered()->isLocked());
    } else {
      const std::string id = Offered()->getId();
      const auto [won, lost] = PlayOffered(Aim::Win);
      ASSERT_EQ(lost, 0) << "the winner lost a bout of " << id << " after " << matches << " matches";
    }
    longestDrought = std::max(longestDrought, GameSeconds() - lastMedal);
    ASSERT_LE(longestDrought, longestClosure + kMatchSeconds) << "too long without a medal, at " << Medals();
    if (Medals() != medals) {
      lastMedal = GameSeconds();
      medals = Medals();
    }
  }
  RecordProperty("matches", matches);
  RecordProperty("waited", int(waited));
  std::printf(
      "curve %s: boss at %d medals after %d matches; waited %.0f s, the longest wait %.0f s, the longest "
      "without a medal %.0f s, the longest closure %d s\n",
      GetParam(), Medals(), matches, waited, longestWait, longestDrought, longestClosure);
  ExpectInStepWithServer();
}

/// Forward three times and back once: such a player wins on the first belts, and loses more than he wins later.
class CurveRunOfARhythm : public CurveRun {};

TEST_P(CurveRunOfARhythm, LosesFromTheOrangeBeltOn) {
  const int bouts = RunSize("QUILLMAR_CURVE_BOUTS", 12);
  int won = 0;
  int lost = 0;
  while (won + lost < bouts) {
    if (Offered()->isLocked()) WaitWhileClosed();
    const auto [wins, losses] = PlayOffered(Aim::Rhythm);
    won += wins;
    lost += losses;
  }
  std::printf("curve %s: the rhythm won %d bouts of %d\n", GetParam(), won, won + lost);
  const bool isHard = std::find(std::begin(kBelts), std::end(kBelts), kFirstHardBelt) <=
                      std::find(std::begin(kBelts), std::end(kBelts), std::string_view(GetParam()));
  if (isHard) {
    EXPECT_LT(won, lost);
  }
  ExpectInStepWithServer();
}

std::string BeltName(const testing::TestParamInfo<const char*>& belt) { return belt.param; }

/// Beyond the green belt, the winner of the scenarios loses too many bouts, so only the long form plays there.
INSTANTIATE_TEST_SUITE_P(, CurveRunOfAWinner,
                         testing::ValuesIn(std::begin(kBelts),
                                           std::begin(kBelts) + std::clamp<int>(RunSize("QUILLMAR_CURVE_BELTS", 4), 0,
                                                                                std::size(kBelts))),
                         BeltName);
INSTANTIATE_TEST_SUITE_P(, CurveRunOfARhythm, testing::ValuesIn(kBelts), BeltName);

}  // namespace
