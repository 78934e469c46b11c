// The daily track day after day, what a claim without an answer leaves behind, and the screens around it: the
// items-received notice, a tutorial chest's offer and the timed opening over the sockets.
#include <cstdlib>

#include "app/scenes/main_menu.h"
#include "chests/commands/daily_commands.h"
#include "chests/commands/timed_commands.h"
#include "chests/commands/unlock_commands.h"
#include "chests/model/chest.h"
#include "chests/model/chest_deffinition.h"
#include "chests/model/my_chests.h"
#include "chests/model/random_reward.h"
#include "chests/model/reward.h"
#include "chests/model/reward_daily.h"
#include "chests/views/chest_info_box.h"
#include "chests/views/chest_slots.h"
#include "chests/views/chest_unlocker.h"
#include "domain/domain_cache.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"
#include "host/ui/hit_test.h"
#include "play/game_test.h"

namespace {

// Entries count from 0 to 13. Entries 6 and 13 are the chest days, with tiles and requests of
// their own.
constexpr int kTrackDays = 14;

// Plays the track against a clock that the test moves by hand. NextDay sets the server's clock,
// and the next Start gives the game the same time.
class DailyTrack : public GameTest {
 protected:
  /// The server's clock moves on, and the game's follows it from its next start.
  void NextDay() {
    // A day and one more minute, so that each move ends clearly past a full day. The sum grows
    // with each call: two calls make 172,920 s, and the whole sum is added to the server's time.
    daysGone += 24 * 3600 + 60;
    server.Post("debug/clock", Json::Object{{"now", server.Now() + daysGone}});
  }
  void Start() {
    Launch();
    // The server's time at this start, moved on by the frames played since: after kFramesPerSecond
    // frames it is one second later. Both starting values are copied into the source, so a later
    // NextDay does not reach a game that is already running.
    host::clock::SetSource([now = server.Now() + daysGone, from = host::time::Frame()] {
      return now + (host::time::Frame() - from) / host::time::kFramesPerSecond;
    });
    UntilMainMenu();
  }
  /// One run of the game that ends as if it were killed.
  void InAnotherRun(const std::function<void()>& play) {
    // The run has a process of its own, so what it changes in the fixture does not come back to
    // the test. NextDay therefore has to be called outside it.
    InAnotherProcess([&] {
      Start();
      play();
    });
  }

  void OpenTrack() {
    game->Until("DailyRewardsBtn/PositionRoot/button");
    game->Seconds(1);
    game->Tap("DailyRewardsBtn/PositionRoot/button");
    game->Seconds(0.5f);
  }
  /// Scrolls the track until the node stands in the upper three quarters of the screen.
  void ScrollTo(const std::string& path) {
    const float height = host::screen::Size().y;
    // The node's place is read again after each drag. The limit of 12 ends the loop for a node
    // that does not move, and the tap that follows then has to show the failure.
    for (int drag = 0; drag < 12 && game->CenterOf(path).y > 0.7f * height; ++drag) {
      const Vec2 middle = game->CenterOf("DailyRewards/scrollView");
      game->Drag(middle, middle - Vec2{0, 250}, 20);
      game->Seconds(0.5f);
    }
  }
  // Chest days have names of their own, and the other tiles count from 1: entry 0 is "day1", entry
  // 7 is "day8".
  static std::string TileOf(int entry) {
    if (entry == 6) return "DailyReward7";
    if (entry == 13) return "DailyReward14";
    return "day" + std::to_string(entry + 1);
  }
  // On an ordinary day the button's node carries the display title of its reward, so the client's
  // track has to be loaded before this is called. On a chest day the name is fixed, as in
  // "DailyReward7/contMedium/offerBg/animationHolder/subtitle".
  std::string SubtitleOf(int entry) const {
    const std::string button =
        entry == 6 || entry == 13 ? "contMedium/offerBg" : MDomainCache::myDailyRewards->get(entry)->getDisplayTitle();
    return TileOf(entry) + "/" + button + "/animationHolder/subtitle";
  }
  void TapThroughChest() {
    game->Until("ChestMiddleScreen");
    game->Seconds(2.5f);
    // The number of taps depends on the chest, so it goes on until the screen is gone. After 20
    // taps it returns even if the screen is still there, and the caller's checks have to notice.
    for (int taps = 0; game->Find("ChestMiddleScreen") && taps < 20; ++taps) {
      game->Tap("ChestMiddleScreen/uiElements/tap");
      game->Seconds(1.6f);
    }
  }
  /// The days that the client holds as claimed are the server's.
  void ExpectTrackInStep() {
    const Json fresh = server.Get("dailyreward/getmy/" + account.id)["parram"]["collection"];
    // The loop below reads both lists with one index, so a difference in size has to stop it here.
    ASSERT_EQ(int(fresh.Elements().size()), MDomainCache::myDailyRewards->size());
    for (int entry = 0; entry < MDomainCache::myDailyRewards->size(); ++entry) {
      EXPECT_EQ(MDomainCache::myDailyRewards->get(entry)->isClaimed(), fresh.Elements()[entry]["claimed"].AsBool())
          << "entry " << entry;
    }
  }
  /// Every request whose address has one of these words gets no answer.
  void Unanswered(std::vector<std::string> operations) {
    // The words are copied into the function, as it is called long after this method has returned.
    // A match is answered with status 500, and an empty result lets the request go on to the
    // server. Setting intercept to nullptr lifts this again.
    game->Network().intercept = [operations](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
      for (const std::string& operation : operations) {
        if (request.url.find(operation) != std::string::npos) return host::HttpResponse{.status = 500};
      }
      return std::nullopt;
    };
  }

  // Counted in seconds: how far the clocks stand ahead of the server's own time.
  std::int64_t daysGone = 0;
};

TEST_F(DailyTrack, AllFourteenDaysOneADayWithTheirTwoChestsAndThenTheTrackStartsAgain) {
  // The account is made once, outside the runs, so that all of them continue the same track on the
  // server.
  SignUp("blue");
  for (int entry = 0; entry < kTrackDays; ++entry) {
    InAnotherRun([&] {
      OpenTrack();
      const std::string tile = TileOf(entry);
      ScrollTo(tile);
      if (entry == 7) {
        EXPECT_EQ(game->TextOf(SubtitleOf(entry)), "Claim");
        Shot("daily_track_day8");
      }
      game->Tap(tile);
      if (entry == 6 || entry == 13) {
        TapThroughChest();
        EXPECT_TRUE(game->Find("DailyRewards")) << "the track stays under the chest";
      } else {
        game->Seconds(1);
      }
      // The earlier days were claimed in other runs, so the count is 1 on each day and not the sum
      // of them.
      EXPECT_EQ(RequestsTo("dailyreward/use"), 1) << tile;
      EXPECT_EQ(RequestsTo("shop/redeemchest"), entry == 6 || entry == 13 ? 1 : 0) << tile;
      ExpectInStepWithServer();
      // Once the last day is claimed, a fresh load has the track from its start.
      if (entry < kTrackDays - 1) ExpectTrackInStep();
      if (entry == 13) Shot("daily_track_day14_claimed");
    });
    NextDay();
  }
  // The fifteenth start, after 14 moves of the clock: 14 times 86,460 s, or 1,210,440 s.
  Start();
  OpenTrack();
  EXPECT_EQ(game->TextOf(SubtitleOf(0)), "Claim");
  EXPECT_EQ(game->TextOf("DailyRewardsTitle/contBig/titleBar/subtitle"), "Current day: 0");
}

TEST_F(DailyTrack, AClaimThatGetsNoAnswerCanBeMadeAgain) {
  SignUp("blue");
  Start();
  OpenTrack();
  // Set only after the track is open, so that the claim is the first request it can meet.
  Unanswered({"dailyreward/use"});
  game->Tap("day1");
  game->UntilTrue("the failure is told", [&] { return game->Shows("ERROR AT GETTING MESSAGE"); });
  game->Network().intercept = nullptr;
  UntilReloaded();
  game->Seconds(1);
  EXPECT_EQ(game->TextOf(SubtitleOf(0)), "Claim");
  // The failed claim is already in the count, so the second one is recognised by the count growing
  // and not by a fixed number.
  const int sent = RequestsTo("dailyreward/use");
  game->Tap("day1");
  game->Seconds(1);
  EXPECT_GT(RequestsTo("dailyreward/use"), sent) << "the tile claims again";
  ExpectInStepWithServer();
  EXPECT_EQ(game->TextOf(SubtitleOf(0)), "Claimed");
  ExpectTrackInStep();
}

TEST_F(DailyTrack, AChestDayWithoutAnswersTakesItsWaitingChestAway) {
  SignUp("blue");
  Start();
  // The client believes that the chest day is due; neither of its requests is answered.
  MDomainCache::myDailyRewards->get(6)->setClaimable();
  OpenTrack();
  ScrollTo("DailyReward7");
  Unanswered({"dailyreward/use", "shop/redeemchest"});
  game->Tap("DailyReward7");
  // Neither request gets a good answer, so this is the chest screen that opens at the tap, ahead
  // of the server.
  game->Until("ChestMiddleScreen");
  game->UntilTrue("the failure is told", [&] { return game->Shows("ERROR AT GETTING MESSAGE"); });
  game->Network().intercept = nullptr;
  UntilReloaded();
  game->Seconds(1);
  EXPECT_FALSE(game->Find("ChestMiddleScreen")) << "no chest waits for requests that were given up";
  EXPECT_TRUE(game->Find("DailyRewards/close"));
  EXPECT_EQ(game->TextOf(SubtitleOf(6)), "Claim");
  ExpectInStepWithServer();
}

/// The screen of a phone taller than the design's.
class DailyTrackOnATallScreen : public DailyTrack {
 protected:
  // Has to be set before the test launches the game. TearDown removes it, so that the tests after
  // this one do not get the tall screen.
  void SetUp() override { setenv("QUILLMAR_SIZE", "540x1170", 1); }
  void TearDown() override { unsetenv("QUILLMAR_SIZE"); }
};

TEST_F(DailyTrackOnATallScreen, TheCloseBarStandsAtTheBottomEdgeBelowTheChestDay) {
  SignUp("blue");
  Start();
  OpenTrack();
  Shot("daily_track_tall");
  const Rect close = host::ScreenRect(game->Get("DailyRewards/close"));
  // Screen heights count from the bottom, so min.y is the lower edge. On a screen 1170 high the
  // bar may stand at most 11.7 above it.
  EXPECT_LT(close.min.y, 0.01f * host::screen::Size().y) << "its lower edge is the screen's";
  EXPECT_GT(host::ScreenRect(game->Get("DailyReward7/contMedium/offerBg")).min.y, close.max.y)
      << "the bar leaves the chest day's tile uncovered";
}

using ChestOffers = DailyTrack;

TEST_F(ChestOffers, ATutorialChestShowsItsOwnPrizesAndNothingForATakenRow) {
  StartAtMainMenu("blue");
  const auto definition = MDomainCache::chestDeffinitions->getDeffinitionForChest("silver");
  ASSERT_TRUE(definition);
  const int rows = definition->chestSlotSize();
  // One row more than the definition has, and the second one already taken.
  const std::string prize = New<Reward>("spark", 3)->ToJson().Dump();
  std::string list = "[" + prize + ", null";
  // Starts at 2, as the first prize and the null are already in the list. With 4 rows in the
  // definition this gives 2 + 3 = 5 entries, the rows + 1 that the record states.
  for (int row = 2; row <= rows; ++row) list += ", " + prize;
  Json record = New<Chest>("silver")->ToJson();
  record.Set("id", "silver_1").Set("rewardsSize", rows + 1).Set("rewards", Json::Parse(list + "]"));
  New<EVENT_CHEST_OFFER_OPEN>(nullptr, FromJson<Ref<Chest>>(record))->Execute();
  game->Seconds(0.5f);
  Shot("chests_tutorial_offer");

  const auto& slots = EVENT_CHEST_OFFER_OPEN::Unlocker()->InfoBox()->Slots();
  // Runs up to and including rows, so that the row beyond the definition is checked too.
  for (int row = 0; row <= rows; ++row) {
    // A row without a prize may have no slot at all or an inactive one, and both count as not
    // shown.
    const bool shown = slots[row] && slots[row]->IsActive();
    EXPECT_EQ(shown, row != 1) << "row " << row;
  }
}

TEST_F(ChestOffers, AtTheLastBeltEachRowOffersWhatTheBeltBeforeItDoes) {
  StartAtMainMenu("dan2");
  const auto definition = MDomainCache::chestDeffinitions->getDeffinitionForChest("gold");
  ASSERT_TRUE(definition);
  New<EVENT_CHEST_OFFER_OPEN>(nullptr, New<Chest>("gold"))->Execute();
  game->Seconds(0.5f);
  // The player is at "dan2", but the expected amount is taken from the table for "dan1".
  const Ref<ChestBelt> table = definition->getChestSlot(0)->getChestBelt("dan1");
  ASSERT_TRUE(table);
  // The count may be a range, so it is split at the dash and each part is converted: "5-10" is
  // handed over as "5" and "10".
  const std::string amount =
      RandomReward::ConvertThousands(strings::Split(table->getItems().front()->getAsValute()->getCountText(), '-'));
  EXPECT_TRUE(game->Shows(amount)) << amount;
}

TEST_F(DailyTrack, AShorterTrackShowsTheDaysItHas) {
  StartAtMainMenu("blue");
  Json track = server.Get("dailyreward/getmy/" + account.id)["parram"];
  const Json::Array& days = track["collection"].Elements();
  // The shorter array is built in full before Set replaces the one that days refers to, so days
  // must not be used after this line. The track needs at least five entries here.
  track.Set("collection", Json::Array(days.begin(), days.begin() + 5));
  New<EVENT_DAILY_REWARDS_SHOW>(FromJson<Ref<RewardsDaily>>(track))->Execute();
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("day5"));
  EXPECT_FALSE(game->Find("day6"));
  EXPECT_FALSE(game->Find("DailyReward7"));
  EXPECT_FALSE(game->Find("DailyReward14"));
  game->Tap("DailyRewards/close");
  game->Seconds(0.5f);
  EXPECT_TRUE(SMainMenu::Instance().IsActive());
}

class TimedOpeningOverSockets : public DailyTrack, public testing::WithParamInterface<std::string> {};

// Runs the test once with each of the two transports.
INSTANTIATE_TEST_SUITE_P(, TimedOpeningOverSockets, testing::Values("socketOld", "socket"));

TEST_P(TimedOpeningOverSockets, IsRefusedInWordsAndUndone) {
  UseTransport(GetParam());
  SignUp("blue", true);
  // Added before the game starts, so that the chest is already in what the client loads.
  server.Post("debug/addchest", Json::Object{{"playerId", account.id}, {"chestType", "silver"}});
  Start();
  const Ref<Chest> chest = MDomainCache::myChests->findChest("0");
  ASSERT_TRUE(chest);
  New<EVENT_CHEST_START_OPENING>(SMainMenu::Instance().ActiveChests->Slot(0), chest, nullptr)->Execute();
  // The client marks the chest as opening at once, without waiting for the server. This is what
  // the refusal has to undo.
  EXPECT_TRUE(chest->isActive());
  game->UntilTrue("the refusal is told", [&] { return game->Shows("Chests open with a key or diamonds."); });
  UntilReloaded();
  // Looked up again, because the chest held above was taken before the reload.
  EXPECT_FALSE(MDomainCache::myChests->findChest("0")->isActive()) << "the server's chest never started";
  ExpectInStepWithServer();
}

}  // namespace
