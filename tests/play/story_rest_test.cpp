// A story's rest after a won round: when it begins, and how FIGHT comes back as it runs out.
#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "domain/domain_cache.h"
#include "host/core/clock.h"
#include "host/http/http.h"
#include "host/scene/frame_time.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "host/ui/hit_test.h"
#include "play/tournament_test.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament.h"

namespace {

/// The yellow belt's normal tournament: two matches make its first round, which it follows with two minutes of rest.
constexpr const char* kCup = "normal_yellow_1";
constexpr int kCupRest = 120;
/// From the report of the win to the end screen's count of it: the fight's HUD leaves (0.6 s), the rewards come in
/// (3 s), the medal bar fills (1 s) and settles (0.7 s). A few frames of the requests come on top.
constexpr double kRevealSeconds = 0.6 + 3 + 1 + 0.7;
/// A rest counts as running while no time of it is left, and the card's countdown, which ticks on its own phase,
/// ends a second after that.
constexpr double kLastSecondAndPhase = 2;

double GameSeconds() { return double(host::time::Frame()) / host::time::kFramesPerSecond; }

bool IsUnder(const host::Node* node, const std::string& name) {
  for (; node; node = node->Parent()) {
    if (node->Name() == name) return true;
  }
  return false;
}

class StoryRest : public TournamentTest {
 protected:
  void SetUp() override {
    SignUp("yellow");
    GrantWins(kCup, 1);
    Launch();
    game->Network().beforeSending = [this, before = game->Network().beforeSending](const host::HttpRequest& request) {
      if (before) before(request);
      if (request.url.find("tournament/wonmatch") != std::string::npos) reportedAt = GameSeconds();
    };
    UntilMainMenu();
  }

  /// The calendar second at which the cup's rest has no time left.
  static std::int64_t RestEnd() { return host::clock::Now() + Find(kCup)->getTimeLeft(); }

  /// The node that a finger on the middle of FIGHT would press.
  const host::Node* TakesTheTapOnFight() const { return host::HitTest(game->CenterOf("fightBtn")); }
  bool FightTakesTheTap() const { return IsUnder(TakesTheTapOnFight(), "fightBtn"); }

  /// Wins the round's last match, and comes back to the main page with the cup selected.
  void WinTheRound() {
    Fight(kCup);
    ASSERT_TRUE(Fighter().Play(Aim::Win));
    game->UntilTrue("the win screen counts the win", [] { return Find(kCup)->isLocked(); });
    restStartedAt = GameSeconds();
    UntilEndButtons();
    game->Tap("EndScreen/MainMenu");
    UntilMainMenu();
    game->Tap("Village Cup/storyAction");
    game->Seconds(0.6f);
    ASSERT_EQ(MDomainCache::myTournaments->SELECTED_TOURNAMENT->getId(), kCup);
  }

  double reportedAt = -1;
  double restStartedAt = -1;
};

TEST_F(StoryRest, BeginsWhenTheWinScreenCountsTheWin) {
  WinTheRound();
  ASSERT_GE(reportedAt, 0) << "the win was never reported";
  EXPECT_NEAR(restStartedAt - reportedAt, kRevealSeconds, 0.25);
  EXPECT_EQ(Find(kCup)->getPreviousLockedDuration(), kCupRest);
}

TEST_F(StoryRest, ItsPanelCoversFightUntilTheCardsCountdownEnds) {
  WinTheRound();
  const std::int64_t end = RestEnd();
  game->UntilTrue(
      "the rest has a few seconds left", [&] { return host::clock::Now() >= end - 3; }, kCupRest);
  ASSERT_FALSE(FightTakesTheTap());

  // Until the card's countdown has run out, the panel with the countdown lies over FIGHT.
  std::string lastRead;
  while (!FightTakesTheTap()) {
    ASSERT_LT(host::clock::Now(), end + 3) << "the panel stays after the card's countdown";
    const host::Node* const taker = TakesTheTapOnFight();
    ASSERT_TRUE(IsUnder(taker, "State")) << (taker ? taker->Path() : "nothing") << " takes the tap";
    lastRead = game->TextOf("state/Timer/time");
    game->Frames();
  }
  const std::int64_t givenBack = host::clock::Now();
  SCOPED_TRACE(testing::Message() << "FIGHT came back at second " << givenBack - end << " after the rest's end");
  EXPECT_GE(givenBack, end) << "FIGHT came back before the rest was over";
  EXPECT_LE(double(givenBack - end), kLastSecondAndPhase);
  EXPECT_EQ(lastRead, "1sec") << "the panel goes while its count promises more time";
  EXPECT_EQ(game->Get("scrollBtn/State").Require<host::CanvasGroup>().Alpha(), 0);
  EXPECT_FALSE(Find(kCup)->isLocked()) << "FIGHT came back before the rest was over";

  // The box now plays the cup's next round.
  game->Seconds(0.5f);
  game->Tap("fightBtn");
  UntilOnStage();
  EXPECT_FALSE(game->Find("AllProgress"));
}

TEST_F(StoryRest, ATapOnItsLastSecondOpensTheBeltsAndFightWaitsForTheCountdown) {
  WinTheRound();
  const std::int64_t end = RestEnd();
  game->UntilTrue(
      "the rest has run out", [&] { return host::clock::Now() >= end; }, kCupRest);
  ASSERT_TRUE(Find(kCup)->isLocked()) << "a rest with no time left still runs";
  ASSERT_FALSE(FightTakesTheTap());
  Shot("story_rest_last_second");
  EXPECT_EQ(game->TextOf("State/state"), "Next Round In:");
  EXPECT_THAT(game->TextOf("state/Timer/time"), testing::AnyOf("1sec", "2sec"));

  game->Tap(game->CenterOf("fightBtn"));
  game->Until("AllProgress");
  EXPECT_FALSE(game->Find("LoadingScreen"));
  game->Frames(2);
  game->Tap("AllProgress/close");

  // Back on the main page, the countdown reads the rest again and ends a second later.
  game->UntilTrue(
      "FIGHT takes taps again", [&] { return game->Find("fightBtn") && FightTakesTheTap(); }, 3);
  EXPECT_FALSE(Find(kCup)->isLocked());
  game->Seconds(0.5f);
  game->Tap("fightBtn");
  UntilOnStage();
}

}  // namespace
