// How hard each belt is: how long a player who wins must wait for its boss, and how far a fixed rhythm of taps gets.
#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_scene.h"
#include "framework/entities/camera.h"
#include "host/core/clock.h"
#include "host/scene/frame_time.h"
#include "host/scene/node.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "play/beside.h"
#include "play/guide_follower.h"
#include "play/runs/run_size.h"
#include "play/tournament_test.h"
#include "play/upgrade_paths.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament.h"
#include "progression/model/tournament_progress.h"

namespace {

constexpr const char* kBelts[] = {"white",  "yellow", "orange", "red",  "green", "blue",
                                  "purple", "brown",  "black",  "dan1", "dan2"};
/// From this belt on, the rhythm loses more bouts than it wins.
constexpr std::string_view kFirstHardBelt = "orange";
/// A countdown ends a second after the closure, and the player looks once a second.
constexpr double kLookingSeconds = 2;
/// From the report of a won match to the end screen's count of it, give or take a second.
constexpr int kCountAfterReport = 10;
/// The longest match that can run on past the end of a closure: a boss's two bouts of 45 s, and the screens.
constexpr double kMatchSeconds = 150;
/// Like a newcomer, the winner leaves an endless run after this many wins, unless it has paid a medal before.
constexpr int kLongestRun = 1;
/// A closure that ran out during a match selects its card this long after the main page is back.
constexpr float kSettleSeconds = 3;
/// Every belt's boss comes well before this.
constexpr int kMostMatches = 120;
/// Even one who plays well loses a bout now and then, and plays the match again; but he wins two of three.
constexpr double kWinnersLosses = 1.0 / 3;

double GameSeconds() { return double(host::time::Frame()) / host::time::kFramesPerSecond; }

/// A belt, and the seed of the server's and the game's chance.
using Curve = std::tuple<const char*, int>;

std::vector<Curve> Curves() {
  std::vector<Curve> curves;
  for (int seed = 1; seed <= RunSize("QUILLMAR_CURVE_SEEDS", 1); ++seed) {
    for (const char* belt : kBelts) curves.emplace_back(belt, seed);
  }
  return curves;
}

std::string CurveName(const testing::TestParamInfo<Curve>& curve) {
  const auto [belt, seed] = curve.param;
  return seed == 1 ? belt : fmt::format("{}_seed{}", belt, seed);
}

struct Bouts {
  int won = 0;
  int lost = 0;
};

class CurveRun : public TournamentTest, public testing::WithParamInterface<Curve> {
 protected:
  /// With `bossRewards`, the account holds what the bosses of the belts before this one paid.
  explicit CurveRun(bool bossRewards = false) : TournamentTest(std::get<1>(GetParam())), bossRewards(bossRewards) {}

  static std::string Belt() { return std::get<0>(GetParam()); }

  void SetUp() override {
    SignUp(Belt(), bossRewards);
    Prepare();
    Launch();
    // The game's calendar runs with its frames, and the server's follows it before each request, so that a closure
    // starts on both sides at the moment the match is reported.
    host::clock::SetSource([start = server.Now(), from = host::time::Frame()] {
      return start + (host::time::Frame() - from) / host::time::kFramesPerSecond;
    });
    game->Network().beforeSending = [this](const host::HttpRequest&) { BringServerClockToTheGame(); };
    UntilMainMenu();
  }

  void TearDown() override {
    if (HasFailure()) Shot(fmt::format("curve_{}", CurveName({GetParam(), 0})));
  }

  /// Between the sign-up and the launch.
  virtual void Prepare() {}

  static Ref<Tournament> Offered() { return MDomainCache::myTournaments->SELECTED_TOURNAMENT; }
  static Ref<Tournament> Boss() { return Find(fmt::format("boss_{}", MDomainCache::player->getBelt())); }
  static bool BossIsReached() { return MDomainCache::myTournaments->isReachedBy(Boss(), *MDomainCache::player); }
  static int Medals() { return MDomainCache::player->getMedals(); }
  /// The card offered is closed, or its countdown, which runs a moment past the closure, still lies over FIGHT and
  /// takes the taps.
  bool IsClosed() const {
    const host::Node* const cover = game->Find("scrollBtn/State/map");
    return Offered()->isLocked() || (cover && cover->Require<host::Image>().IsRaycastTarget());
  }

  /// The game starts a card's closure when its end screen counts the win, some seconds after it reported the win, so
  /// the server's copy of a closure runs out a little sooner. Those seconds pass before both sides are compared.
  void ExpectInStepOnceClosuresAgree() {
    game->UntilTrue("all requests are answered", [&] { return game->Network().IsIdle(); });
    BringServerClockToTheGame();
    int behind = 0;
    const Json stories = server.Get("tournament/getmy/" + account.id)["parram"];
    for (const auto& [kind, list] : stories.Members()) {
      if (!list.IsObject()) continue;
      for (const Json& entry : list["collection"].Elements()) {
        const Ref<Tournament> story = MDomainCache::myTournaments->tryFind(entry["id"].AsString());
        if (story && story->isLocked() && !entry["locked"].AsBool()) {
          behind = std::max(behind, story->getTimeLeft() + int(kLookingSeconds));
        }
      }
    }
    EXPECT_LE(behind, kCountAfterReport) << "a closure runs on in the game long after the server's";
    game->Seconds(float(behind));
    ExpectInStepWithServer();
  }

  /// Stays on the main page until the card that is offered can be played. Gives how long that took, which is no more
  /// than what was left of the card's closure.
  double WaitWhileClosed() {
    const double start = GameSeconds();
    const int closure = Offered()->getPreviousLockedDuration();
    const int left = Offered()->getTimeLeft();
    SCOPED_TRACE(fmt::format("{} is closed for {} s, {} s of them left", Offered()->getId(), closure, left));
    EXPECT_LE(left, closure);
    // The card opens when its countdown has run out, a second after the closure.
    while (IsClosed()) {
      const double waited = GameSeconds() - start;
      EXPECT_LE(waited, left + kLookingSeconds) << "the card stays closed after its closure";
      if (waited > left + kLookingSeconds) break;
      game->Seconds(1);
    }
    return GameSeconds() - start;
  }

  /// On the white belt a lesson follows some wins: he follows the guide's hand until FIGHT takes taps again.
  void FollowTheGuide() {
    SCOPED_TRACE(MPlayerPrefs::Instance().GetTutorialStep());
    GuideFollower(*game).FollowUntil("the next fight", [&] {
      const std::string step = MPlayerPrefs::Instance().GetTutorialStep();
      const bool guided = step.empty() || step == "1_FIGHT" || !GuideFollower(*game).Fingertip();
      const host::Node* const fight = game->Find("fightBtn");
      const bool fightIsOpen = fight && fight->Require<host::Button>().IsEnabled();
      return guided && MCamera::Main()->GetCameraPosition().x == 0 && fightIsOpen && !game->Find("Sensei/InfoBox");
    });
  }

  /// Plays a bout, and gives whether the tournament's own rules call it won: a challenge also asks for its tasks.
  bool PlayBout(const Tournament& tournament, Aim aim) {
    BoutPlayer fighter = Fighter();
    if (aim == Aim::Counter) fighter.Pursue(tournament);
    fighter.Play(aim);
    const SFight& fight = SFight::Instance();
    return tournament.checkWinCondition(fight.playerL->Reveal().Score, fight.playerR->Reveal().Score);
  }

  /// Plays the match of the card that is offered, bout after bout, and waits until the main page has settled. An
  /// endless run goes on until a loss, so the winner ends his by letting himself be beaten; that bout is left out.
  Bouts PlayOffered(Aim aim) {
    const Ref<Tournament> tournament = Offered();
    SCOPED_TRACE(tournament->getId());
    Fight(tournament->getId());
    const int medals = Medals();
    Bouts bouts;
    while (true) {
      if (!PlayBout(*tournament, aim)) {
        ++bouts.lost;
        break;
      }
      ++bouts.won;
      if (tournament->isEndless()) {
        if (aim != Aim::Rhythm && (Medals() > medals || bouts.won == kLongestRun)) {
          Fighter().Play(Aim::Lose);
          break;
        }
      } else if (bouts.won == (tournament->isBoss() ? 2 : 1)) {
        break;
      }
    }
    LeaveEndScreen();
    game->Seconds(kSettleSeconds);
    FollowTheGuide();
    return bouts;
  }

 private:
  const bool bossRewards;
};

/// A player who wins the bouts that he is offered, and waits on the main page when the card offered is closed, reaches
/// the boss of his belt. He never waits for longer than the closure of the card, nor goes without a medal for longer
/// than the belt's longest closure and a match, and a match more for each that he lost and played again.
class CurveRunOfAWinner : public CurveRun {
 protected:
  /// He comes with what the earlier belts' bosses paid him, and spends his rocks on the block as they come.
  CurveRunOfAWinner() : CurveRun(true) {}

  /// He wears every move that the belt's challenges ask him to score with, as one who came so far would have won it
  /// from a chest and put it on, in place of a punch that he wore twice.
  void Prepare() override {
    const Json stories = server.Get("tournament/getmy/" + account.id)["parram"]["challengeTournaments"]["collection"];
    std::vector<std::string> asked;
    for (const Json& story : stories.Elements()) {
      for (const Json& level : story["tournamentLevels"].Elements()) {
        for (const Json& challenge : level["challenges"].Elements()) {
          const std::string& type = challenge["challengeType"].AsString();
          // A score with a move is "hw-" with the move's id and name.
          if (type.starts_with("hw-")) asked.push_back(type.substr(3, type.find('-', 3) - 3));
        }
      }
    }
    std::vector<std::string> worn;
    const Json presets = server.Get("preset/getmy/" + account.id)["parram"]["collection"];
    for (const Json& preset : presets.Elements()) {
      if (!preset["active"].AsBool()) continue;
      for (const Json& copy : preset["abilities"].Elements()) worn.push_back(copy.AsString());
    }
    const auto isWorn = [&](const std::string& move) {
      return std::ranges::any_of(worn, [&](const std::string& copy) { return copy.starts_with(move + "-"); });
    };
    for (const std::string& move : asked) {
      if (isWorn(move)) continue;
      const auto second = std::ranges::find_if(worn, [](const std::string& copy) { return copy.ends_with("-1"); });
      ASSERT_NE(second, worn.end()) << "no place to wear " << move;
      server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", move).Set("count", 1));
      const Json put = server.Post("ability/equip", Json()
                                                        .Set("playerId", account.id)
                                                        .Set("idOn", move + "-0")
                                                        .Set("idOff", std::to_string(second - worn.begin())));
      ASSERT_EQ(put["parram"], Json(true)) << put.Dump();
      *second = move + "-0";
    }
  }

  /// In the dojo, the block goes up as far as the rocks that he holds go, as a blow blocked by a block far above the
  /// striking move's level stuns the striker. He goes only when a level is within his means, and once the guide of
  /// the first belt, which keeps the tabs closed, is over.
  void RaiseTheBlock() {
    const Player& me = *MDomainCache::player;
    if (me.isBlockMax() || me.getRock() < me.getBlockCost()) return;
    if (!MPlayerPrefs::Instance().GetTutorialStep().empty()) return;
    game->Tap("ChooseCust/action");
    game->Seconds(1.5f);
    game->Tap("ActiveAbilities/block");
    game->Seconds(0.5f);
    ASSERT_TRUE(game->Find(upgrade_paths::kBlockUpgrade));
    while (!me.isBlockMax() && me.getRock() >= me.getBlockCost()) {
      const int level = me.getBlockLvl();
      game->Tap(upgrade_paths::kBlockUpgrade);
      game->Seconds(1.6f);
      ASSERT_EQ(me.getBlockLvl(), level + 1) << "the block's upgrade did not take";
    }
    // Beside the pop-up.
    TapOn(*game, "PBlockInfo/blocker/blocker");
    game->Seconds(0.8f);
    ASSERT_FALSE(game->Find("PBlockInfo/frame"));
    game->Tap("ChooseMainMenu/action");
    UntilMainMenu();
    game->UntilTrue(
        "the main page is in place", [] { return MCamera::Main()->GetCameraPosition().x == 0; }, 10);
  }
};

TEST_P(CurveRunOfAWinner, ReachesTheBossWithNoWaitBeyondAClosure) {
  int longestClosure = 0;
  for (const char* kind : {"normal", "element", "challenge", "flash", "difference"}) {
    const auto story = Find(fmt::format("{}_{}_1", kind, Belt())).As<TournamentProgress>();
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
  // A lost match is played again, which is no wait, but it takes a match's time.
  int lossesSinceMedal = 0;
  int matches = 0;
  Bouts bouts;
  std::string lastLoss;
  for (; !BossIsReached(); ++matches) {
    ASSERT_LT(matches, kMostMatches) << "the boss was never reached, at " << Medals() << " medals";
    ASSERT_NE(Offered()->getId(), Boss()->getId());
    ASSERT_FALSE(Offered()->isForeverFinished()) << Offered()->getId() << " is offered, but finished";
    if (IsClosed()) {
      const double wait = WaitWhileClosed();
      waited += wait;
      longestWait = std::max(longestWait, wait);
      ASSERT_FALSE(IsClosed());
    } else {
      ASSERT_NO_FATAL_FAILURE(RaiseTheBlock());
      const std::string id = Offered()->getId();
      const Bouts match = PlayOffered(Aim::Counter);
      bouts.won += match.won;
      bouts.lost += match.lost;
      if (match.lost > 0) lastLoss = id;
      lossesSinceMedal += match.lost;
    }
    const double drought = GameSeconds() - lastMedal;
    longestDrought = std::max(longestDrought, drought);
    ASSERT_LE(drought, longestClosure + kMatchSeconds * (1 + lossesSinceMedal))
        << "too long without a medal, at " << Medals();
    if (Medals() != medals) {
      lastMedal = GameSeconds();
      medals = Medals();
      lossesSinceMedal = 0;
    }
  }
  EXPECT_LE(bouts.lost, kWinnersLosses * (bouts.won + bouts.lost))
      << "the winner lost too often, the last time in " << lastLoss;
  RecordProperty("bouts", bouts.won + bouts.lost);
  RecordProperty("waited", int(waited));
  std::printf(
      "curve %s: boss at %d medals after %d matches, %d bouts (%d lost); waited %.0f s, the longest wait %.0f s, "
      "the longest without a medal %.0f s, the longest closure %d s; block %d\n",
      CurveName({GetParam(), 0}).c_str(), Medals(), matches, bouts.won + bouts.lost, bouts.lost, waited, longestWait,
      longestDrought, longestClosure, MDomainCache::player->getBlockLvl());
  ExpectInStepOnceClosuresAgree();
}

/// Forward three times and back once: such a player wins on the first belts, and loses more than he wins later.
class CurveRunOfARhythm : public CurveRun {};

TEST_P(CurveRunOfARhythm, LosesFromTheOrangeBeltOn) {
  const int bouts = RunSize("QUILLMAR_CURVE_BOUTS", 12);
  Bouts played;
  while (played.won + played.lost < bouts) {
    if (IsClosed()) WaitWhileClosed();
    const Bouts match = PlayOffered(Aim::Rhythm);
    played.won += match.won;
    played.lost += match.lost;
  }
  std::printf("curve %s: the rhythm won %d bouts of %d\n", CurveName({GetParam(), 0}).c_str(), played.won,
              played.won + played.lost);
  const auto belt = std::ranges::find(kBelts, Belt());
  if (std::ranges::find(kBelts, kFirstHardBelt) <= belt) {
    EXPECT_LT(played.won, played.lost);
  }
  ExpectInStepOnceClosuresAgree();
}

INSTANTIATE_TEST_SUITE_P(, CurveRunOfAWinner, testing::ValuesIn(Curves()), CurveName);
INSTANTIATE_TEST_SUITE_P(, CurveRunOfARhythm, testing::ValuesIn(Curves()), CurveName);

}  // namespace
