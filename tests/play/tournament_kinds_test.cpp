#include <gmock/gmock.h>

#include <set>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_scene.h"
#include "host/scene/frame_time.h"
#include "play/tournament_test.h"
#include "progression/model/tournament.h"

namespace {

struct Kind {
  const char* name;
  const char* belt;
  const char* id;
  /// The wins after which one more completes the round.
  int earlierWins = 0;
  int bouts = 1;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.id; }

/// The bosses who do not end a belt are too good for a fighter with the starting moves.
void WeakenBoss(const host::HttpRequest& request, host::HttpResponse& response) {
  if (request.url.find("getai") == std::string::npos) return;
  Json answer = Json::Parse(response.body);
  Json opponent = answer["parram"];
  if (opponent["dumbLevel"].AsInt() == 0) opponent.Set("dumbLevel", 8).Set("timeToWait", 0.55);
  response.body = answer.Set("parram", opponent).Dump();
}

class OfKind : public TournamentTest, public testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    SignUp(GetParam().belt);
    GrantMedals(kAllMedals);
    GrantWins(GetParam().id, GetParam().earlierWins);
    Launch();
    UntilMainMenu();
    game->Network().tamper = WeakenBoss;
    Fight(GetParam().id);
  }
};

using TournamentOfKind = OfKind;

TEST_P(TournamentOfKind, PaysItsMedalsWhenWon) {
  const int medals = MDomainCache::player->getMedals() + Find(GetParam().id)->getMedalCount();
  for (int bout = 0; bout < GetParam().bouts; ++bout) ASSERT_TRUE(Fighter().Play(Aim::Win));
  UntilEndButtons();
  Shot(std::string("won_") + GetParam().name);
  LeaveEndScreen();

  EXPECT_EQ(RequestsTo("wonmatch"), 1);
  EXPECT_EQ(MDomainCache::player->getMedals(), medals);
  ExpectInStepWithServer();
}

TEST_P(TournamentOfKind, StartsOverWhenLost) {
  for (int bout = 0; bout < GetParam().bouts; ++bout) ASSERT_FALSE(Fighter().Play(Aim::Lose));
  UntilEndButtons();
  Shot(std::string("lost_") + GetParam().name);
  EXPECT_EQ(RequestsTo("losematch"), 0);
  LeaveEndScreen();

  EXPECT_EQ(RequestsTo("losematch"), 1);
  EXPECT_EQ(MDomainCache::player->getLosses(), 1);
  EXPECT_EQ(Find(GetParam().id)->getProgress(), 0);
  ExpectInStepWithServer();
}

INSTANTIATE_TEST_SUITE_P(
    Every, TournamentOfKind,
    testing::Values(Kind{"tutorial", "white", "tutorial_white_2"}, Kind{"normal", "yellow", "normal_yellow_1", 1},
                    Kind{"element", "yellow", "element_yellow_1", 1}, Kind{"challenge", "yellow", "challenge_yellow_1"},
                    Kind{"goldenProgress", "red", "flash_red_1", 2}, Kind{"scoreDifference", "red", "difference_red_1"},
                    Kind{"boss", "green", "boss_green", 0, 2}),
    [](const auto& info) { return info.param.name; });

using EndlessRun = OfKind;

TEST_P(EndlessRun, GoesOnAfterAWinAndPaysWhenItIsLost) {
  const int rock = MDomainCache::player->getRock();
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  // The clock is full again before the next bout's countdown, not only once that bout has begun.
  const std::string fullClock = std::to_string(Find(GetParam().id)->getTimer());
  game->UntilTrue("the clock is full", [&] { return game->TextOf("header/Timer/value") == fullClock; });
  const double filled = host::time::Now();
  // The routine of a point can end after its bout has; a bout that ends in a finishing strike may leave one so.
  SFight::Instance().playerL->AfterCollision(SFight::Instance().playerR, 0, 0.1f);
  // The next bout begins later than that, and its clock takes a second more to tick.
  std::set<std::string> shown;
  for (int quarter = 0; quarter < 8; ++quarter) {
    game->Seconds(0.25f);
    shown.insert(game->TextOf("header/Timer/value"));
  }
  EXPECT_THAT(shown, testing::ElementsAre(fullClock)) << "the last bout's clock runs on through the countdown";
  Fighter().UntilBoutBegins();
  EXPECT_GT(host::time::Now() - filled, 2.0);
  EXPECT_EQ(Find(GetParam().id)->getProgress(), 1);
  EXPECT_EQ(SFight::Instance().playerL->Reveal().Score, 0);
  EXPECT_EQ(MDomainCache::player->getRock(), rock);

  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  LeaveEndScreen();
  EXPECT_GT(MDomainCache::player->getRock(), rock);
  EXPECT_EQ(Find(GetParam().id)->getProgress(), 0);
  ExpectInStepWithServer();
}

INSTANTIATE_TEST_SUITE_P(Every, EndlessRun,
                         testing::Values(Kind{"survival", "yellow", "survival_yellow_1"},
                                         Kind{"goldenEndless", "orange", "golden_orange_1"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
