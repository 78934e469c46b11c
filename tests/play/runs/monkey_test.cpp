// Random input against a server that goes wrong at random.
#include "play/runs/monkey.h"

#include <cstdio>
#include <tuple>

#include "play/runs/bad_network.h"
#include "play/runs/run_size.h"
#include "play/runs/screens.h"
#include "play/tournament_test.h"

#include "fight/presentation/fight_scene.h"

namespace {

/// Says which screens a run has seen, so that the seeds' logs tell what the runs leave out.
void ReportScreens(const Monkey& monkey) {
  testing::Test::RecordProperty("screensSeen", int(monkey.ScreensSeen().size()));
  std::printf("screens seen: %zu of %zu; not seen: %s\n", monkey.ScreensSeen().size(), std::size(kScreens),
              NotSeen(monkey.ScreensSeen()).c_str());
}

class MonkeyTest : public TournamentTest {
 protected:
  /// After the monkey, FIGHT leads to a bout whose fighters can move. A reload that the bad network started may still
  /// be under way when he taps it, and take him back to the menus from the versus screen, or from the stage before the
  /// bout begins, so he may need another try.
  void ReachesABout(Monkey& monkey) {
    constexpr int kTries = 3;
    const auto offStage = [] { return !SFight::IsBuilt() || !SFight::Instance().IsActive(); };
    for (int tries = 0; tries < kTries; ++tries) {
      ASSERT_TRUE(monkey.FindsTheWayToAFight());
      UntilOnStage();
      if (!offStage() && SFight::Instance().playerL && Fighter().UntilBoutBeginsUnless(offStage)) return;
    }
    FAIL() << "FIGHT never led to a bout";
  }
};

/// The seed picks one. Without a belt it is a first run.
constexpr const char* kBelts[] = {"yellow", nullptr, "white", "red", "orange", "green"};

class MonkeyRun : public MonkeyTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    const char* const belt = kBelts[GetParam() % std::size(kBelts)];
    if (!belt) {
      Launch();
      return game->Until("TermsAndPrivacy");
    }
    SignUp(belt);
    GrantMedals(kAllMedals);
    // A third of each belt's seeds has a medal that the player has not been told of, whose notice opens the game.
    const bool withNotice = GetParam() / std::size(kBelts) % 3 == 1;
    if (withNotice) server.Post("debug/addbadge", Json::Object{{"id", account.id}, {"badge", "honour_regional"}});
    Launch();
    withNotice ? game->Until("ItemBoughtMiddleScreen/Back") : UntilMainMenu();
  }

  void TearDown() override {
    if (HasFailure()) Shot("monkey_" + std::to_string(GetParam()));
  }
};

TEST_P(MonkeyRun, LeavesAGameThatCanStillBePlayed) {
  Monkey monkey(*game, GetParam());
  const int seconds = RunSize("QUILLMAR_MONKEY_SECONDS", 120);
  const bool hasMenus = kBelts[GetParam() % std::size(kBelts)] != nullptr;
  {
    const BadNetwork trouble(game->Network(), GetParam());
    // Where the menus are from the start, a third of the time on the dojo's page and a third on the others.
    if (hasMenus) monkey.PlayInTheDojo(seconds / 3);
    if (hasMenus) monkey.PlayOnTheMenus(seconds / 3);
    monkey.PlayFor(hasMenus ? seconds - 2 * (seconds / 3) : seconds);
  }
  if (hasMenus) {
    EXPECT_TRUE(monkey.SeenInTheDojo().list);
    EXPECT_TRUE(monkey.SeenInTheDojo().options);
    EXPECT_TRUE(monkey.SeenInTheDojo().screen);
  }

  ReachesABout(monkey);
  ReportScreens(monkey);
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyRun, testing::Range(0, RunSize("QUILLMAR_MONKEYS", 6)));

/// Random input over each socket transport, whose network is the real loopback one, while the stand-in's socket
/// servers go wrong as the seed says.
class MonkeyRunOverSockets : public MonkeyTest, public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(MonkeyRunOverSockets, LeavesAGameThatCanStillBePlayed) {
  const auto [transport, seed] = GetParam();
  UseTransport(transport);
  // Short enough that the servers' longest delays outlast it, so that some answers come too late.
  settings.Set("socketAnswerSeconds", 2);
  StartWithMedals("yellow", kAllMedals);
  Monkey monkey(*game, seed);
  // A seed whose dice spare the few requests of a short run proves nothing, so he plays on, with the servers' dice
  // seeded anew, until they have gone wrong at least once.
  constexpr int kRounds = 4;
  int faults = 0;
  for (int round = 0; round < kRounds && faults == 0; ++round) {
    BadSockets trouble(server, seed + 1000 * round);
    monkey.PlayFor(RunSize("QUILLMAR_MONKEY_SECONDS", 120));
    faults = trouble.End();
  }
  testing::Test::RecordProperty("socketFaults", faults);
  std::printf("socket faults: %d\n", faults);
  EXPECT_GT(faults, 0);

  ReachesABout(monkey);
  ReportScreens(monkey);
  // Only the daily track's claim and particles that an advert paid for, which the sockets have no form of, go over
  // REST.
  EXPECT_THAT(game->Network().Urls(), testing::Each(testing::AnyOf(testing::HasSubstr("dailyreward/use"),
                                                                   testing::HasSubstr("shop/buyvalute"))));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyRunOverSockets,
                         testing::Combine(testing::Values("socketOld", "socket"),
                                          testing::Range(0, RunSize("QUILLMAR_SOCKET_MONKEYS", 2))));

}  // namespace
