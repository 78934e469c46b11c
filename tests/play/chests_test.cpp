// Chests, keys and the daily track, played by taps against the stand-in server.
#include <gmock/gmock.h>

#include "app/navigation/menu_pages.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "chests/commands/cooldown_chest_commands.h"
#include "chests/commands/timed_commands.h"
#include "chests/commands/unlock_commands.h"
#include "chests/model/chest.h"
#include "chests/model/chest_deffinition.h"
#include "chests/model/cooldown_chests.h"
#include "chests/model/my_chests.h"
#include "chests/model/reward.h"
#include "chests/model/reward_daily.h"
#include "chests/views/chest_info_box.h"
#include "chests/views/chest_slots.h"
#include "chests/views/chest_unlocker.h"
#include "chests/views/cooldown_chest_slots.h"
#include "domain/constants/short_count.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"
#include "host/storage/preferences.h"
#include "host/ui/hit_test.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "items/model/ability.h"
#include "items/model/ability_slot.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skin.h"
#include "items/model/skins.h"
#include "play/beside.h"
#include "play/game_test.h"
#include "shop/model/elixir.h"
#include "support/logged_errors.h"

namespace {

// Path of the node that takes the taps on the opening screen. TapThroughChest and the tests that
// stop half-way through a chest both tap it, so a rename in the scene has to be followed here
// alone.
constexpr const char* kTapArea = "ChestMiddleScreen/uiElements/tap";

// The fixture works on two sides: Grant, GrantMedals and Mine talk to the server directly, while
// the taps go through the game. A test sets the account up on the server, loads the game with
// Start, plays, and then compares what the game holds in MDomainCache with a fresh answer from
// Mine. Changes made directly on the server reach the game only with a load or a reload, which is
// why grants come before Start, a relaunch or ReloadApp.
class Chests : public GameTest {
 protected:
  void Grant(const std::string& type) {
    server.Post("debug/addchest", Json::Object{{"playerId", account.id}, {"chestType", type}});
  }
  void GrantMedals(int count) {
    // The debug call is sent once per medal, so a count of 0 sends nothing.
    for (int medal = 0; medal < count; ++medal) server.Post("debug/addmedal", Json().Set("id", account.id));
  }
  // Asks the server anew at each call, so a value needed for a before and after comparison must be
  // stored before the tap that changes it. The payload's key is spelled "parram" in the replies,
  // and the canned answers further down have to use the same spelling.
  Json Mine(const std::string& subject) const { return server.Get(subject + "/getmy/" + account.id)["parram"]; }

  /// Both clocks jump ahead, the server's and the game's.
  void MoveClocks(std::int64_t seconds) {
    // The jumps add up, because each target is worked out from server.Now() plus the whole shift
    // and not from the last target. Six jumps of 24 * 3600 + 60 seconds leave shift at 518760.
    // This relies on server.Now() leaving out the earlier jumps.
    shift += seconds;
    server.Post("debug/clock", Json::Object{{"now", server.Now() + shift}});
    FollowServerClock();
  }
  // The game's time is the start captured here plus the frames run since, so it advances with the
  // frames that a test plays and not with the wall clock. Start and frame are captured by value: a
  // later change of shift has no effect until this is called again, as MoveClocks does.
  void FollowServerClock() {
    host::clock::SetSource([start = server.Now() + shift, from = host::time::Frame()] {
      return start + (host::time::Frame() - from) / host::time::kFramesPerSecond;
    });
  }
  void Start() {
    Launch();
    // Set between the launch and the wait for the main menu, so that the loading already runs on
    // the shifted time.
    FollowServerClock();
    UntilMainMenu();
  }
  /// A blue player with a silver and a gold chest waiting spends keys on the silver one.
  void SpendKeysOnTheSilverOfTwoChests() {
    // Returns right after the tap on the keys, before the opening screen is known to be there. The
    // caller has to wait for it, either through TapThroughChest or with Until.
    SignUp("blue", true);
    Grant("silver");
    Grant("gold");
    Start();
    game->Tap("SilverSlot/bgGlass");
    game->Seconds(1);
    game->Tap("ChestUnlocker/frame/Keys");
  }
  /// Plays a run in another process that ends as if it were killed, then starts the game again.
  void RelaunchAfter(const std::function<void()>& play) {
    // What the first run held in memory is gone when its process ends. The second run, in this
    // process, therefore shows only what the server kept, and variables that play changes do not
    // keep their new values here.
    PlayInAnotherRun(play);
    Start();
  }

  /// A whole run of the game in another process, which ends as if it were killed.
  void PlayInAnotherRun(const std::function<void()>& play) {
    InAnotherProcess([&] {
      Start();
      play();
    });
  }

  // Needs the main page in front. It waits for the button to exist before tapping, since the
  // button may still be missing right after the menu appears.
  void OpenDailyRewards() {
    game->Until("DailyRewardsBtn/PositionRoot/button");
    game->Seconds(1);
    game->Tap("DailyRewardsBtn/PositionRoot/button");
    game->Seconds(0.5f);
  }

  /// The key bar's caption, countdown and four icons lie across its plate, from one end to the other.
  void ExpectKeyBarOnItsPlate() const {
    const host::Node& plate = game->Get("Keys/bg");
    const Rect bounds = host::ScreenRect(plate);
    // A std::function rather than auto, because the lambda calls itself for the children.
    std::function<void(const host::Node&)> expectWithin = [&](const host::Node& node) {
      // Returning here leaves out the hidden node's children as well, so parts of the bar that are
      // switched off cannot fail the check.
      if (!host::IsShown(node)) return;
      std::optional<Rect> painted;
      if (const auto* label = node.Get<host::Label>()) {
        // A label is measured by the text it paints and not by its node's rectangle, which may be
        // wider or narrower than the words. A label that paints nothing leaves painted empty and
        // is skipped, even if its node has an image too.
        if (const std::optional<Rect> local = label->PaintedBounds()) {
          painted = Rect{host::LocalToScreen(node, local->min), host::LocalToScreen(node, local->max)};
        }
      } else if (node.Get<host::Image>()) {
        painted = host::ScreenRect(node);
      }
      // The plate is where the walk starts, so it is left out of the comparison with itself. Only
      // the left and right edges are compared; a part that reaches above or below the plate
      // passes.
      if (painted && &node != &plate) {
        EXPECT_GE(painted->min.x, bounds.min.x) << node.Path();
        EXPECT_LE(painted->max.x, bounds.max.x) << node.Path();
      }
      for (const Ref<host::Node>& child : node.Children()) expectWithin(*child);
    };
    expectWithin(plate);
  }

  /// The taps of an open chest, from the first card to the closing tap; returns how many there were.
  int TapThroughChest(const std::string& shotPrefix = "") {
    // Can also take over a chest that is already partly tapped, in which case it counts only the
    // taps still needed. From the start, a chest of N rows takes N + 2 taps: one per card, one
    // that leads on from the last card, and one that closes. A single row thus takes 3 and four
    // rows take 6.
    game->Until("ChestMiddleScreen");
    game->Seconds(2.5f);
    if (!shotPrefix.empty()) Shot(shotPrefix + "0");
    int taps = 0;
    // The limit of 20 ends the loop when the screen does not close. That is no failure here: the
    // caller notices it by the returned count or by its later checks.
    while (game->Find("ChestMiddleScreen") && taps < 20) {
      game->Tap(kTapArea);
      ++taps;
      game->Seconds(1.6f);
      // Shots are numbered by the taps made so far, with 0 taken before the first: the prefix
      // "chests_silver_" gives chests_silver_0, chests_silver_1 and so on, and
      // chests_silver_summary while the gotItems node is there.
      if (!shotPrefix.empty()) Shot(shotPrefix + std::to_string(taps));
      if (!shotPrefix.empty() && game->Find("gotItems")) Shot(shotPrefix + "summary");
    }
    game->Seconds(0.5f);
    return taps;
  }

  /// The free and the medal chest as the server has them: their rows and whether the medal chest is open.
  void ExpectCooldownChestsInStep() {
    // Walks the server's chests and looks each one up in the game by its id. Only the number of
    // rows is compared, not the prizes in them; for the medal chest the player's medal count is
    // compared as well.
    for (const char* kind : {"chestfree", "chestmedal"}) {
      const Json fresh = Mine(kind)["collection"];
      for (const Json& chest : fresh.Elements()) {
        const std::string id = chest["id"].AsString();
        // Both branches are turned into Ref<ChestBase> so that the conditional has one type for
        // the two kinds of chest.
        const Ref<ChestBase> held = std::string(kind) == "chestfree"
                                        ? Ref<ChestBase>(MDomainCache::myFreeChests->find(id))
                                        : Ref<ChestBase>(MDomainCache::myMedalChests->find(id));
        // An ASSERT leaves only this helper, not the test that called it. It is needed because
        // held is dereferenced on the next line.
        ASSERT_TRUE(held) << id;
        EXPECT_EQ(held->getSlotSize(), chest["rewardsSize"].AsInt()) << id;
      }
    }
    EXPECT_EQ(MDomainCache::player->getMedalsForMedalChest(), Mine("player")["medalsForMedalChest"].AsInt());
  }

  /// What the currency bar shows of one currency, once its animations have run.
  std::string BarShows(const std::string& type) const {
    // Diamonds sit on a panel of their own and the other currencies share one: "spark" is read
    // from particlesBG/Spark/amount and "diamond" from diamondMedalBG/Diamond/amount.
    const std::string panel = type == "diamond" ? "diamondMedalBG/" : "particlesBG/";
    return game->TextOf(panel + strings::Capitalized(type) + "/amount");
  }
  // The balance as the game holds it, not the server's. The bar can run ahead of it while a card
  // is shown, which the reroll test relies on.
  static int Balance(const std::string& type) { return MDomainCache::player->ToJson()[type].AsInt(); }
  void ExpectBarShowsBalances() const {
    for (const char* type : {"spark", "drop", "leaf", "rock", "diamond"}) {
      // The bar writes shortened numbers, so the balance goes through the same ShortCount before
      // the texts are compared.
      EXPECT_EQ(BarShows(type), ShortCount(Balance(type))) << type;
    }
  }

  /// The skins, belts and characters of a fresh load: the same ids at the same levels with the same cards.
  void ExpectItemsInStepWithServer() {
    // A row still on its way could be credited on one side and not yet on the other, so the
    // comparison waits until nothing is outstanding.
    game->UntilTrue("all requests are answered", [&] { return game->Network().IsIdle(); });
    for (const char* kind : {"skin", "belt", "character"}) {
      const Json fresh = Mine(kind);
      const Json held = std::string(kind) == "skin"   ? MDomainCache::mySkins->ToJson()
                        : std::string(kind) == "belt" ? MDomainCache::myBelts->ToJson()
                                                      : MDomainCache::myCharacters->ToJson();
      std::map<std::string, std::string> server;
      std::map<std::string, std::string> client;
      // Turns a list into a map from id to "level/cards", for example "2/5" for level 2 with 5
      // cards. Since a map is sorted by id, the order in which the two sides list their items does
      // not matter, and a failed comparison prints every id with both numbers.
      const auto collect = [](const Json& list, std::map<std::string, std::string>& into) {
        for (const Json& item : list["collection"].Elements())
          into[item["id"].AsString()] = item["lvl"].Dump() + "/" + item["currentCards"].Dump();
      };
      collect(fresh, server);
      collect(held, client);
      EXPECT_EQ(client, server) << kind;
    }
  }

  // Seconds by which both clocks are ahead of server.Now(), summed over all jumps of the test.
  // FollowServerClock reads it too, so a Start after a jump begins at the shifted time.
  std::int64_t shift = 0;
};

TEST_F(Chests, SlotChestsOpenWithAKeyOrWithDiamondsTapByTap) {
  SignUp("blue", true);
  Grant("silver");
  Grant("gold");
  Start();
  Shot("chests_main_page");
  const int keys = Mine("player")["key"].AsInt();
  // The chests wait in queues by slot: "0" holds the silver ones, "1" the gold ones and "3" the
  // legendary ones. The queue is asked for its size only if it has a chest, and otherwise counts
  // as 0.
  const int silvers = MDomainCache::myChests->findChest("0") ? MDomainCache::myChests->find("0")->size() : 0;

  game->Tap("SilverSlot/bgGlass");
  game->Seconds(1);
  Shot("chests_unlock_offer");
  game->Tap("ChestUnlocker/frame/Keys");
  const int taps = TapThroughChest("chests_silver_");
  // The expected count comes from the definition, so it follows a change of the chest's rows: four
  // rows give 4 + 2 = 6 taps.
  EXPECT_EQ(taps, MDomainCache::chestDeffinitions->getDeffinitionForChest("silver")->chestSlotSize() + 2);
  EXPECT_EQ(MDomainCache::myChests->find("0")->size(), silvers - 1);
  // The caption changes from "Keys\nFull" to the countdown's as soon as a key is missing.
  EXPECT_EQ(game->TextOf("Keys/bg/next"), "Next in:");
  ExpectInStepWithServer();
  EXPECT_EQ(Mine("player")["key"].AsInt(), keys - 1) << "a silver chest costs one key";

  const int diamonds = int(MDomainCache::player->getDiamond());
  game->Tap("GoldSlot/bgGlass");
  game->Seconds(1);
  game->Tap("ChestUnlocker/frame/Diamonds");
  // Checked right after the tap, with no wait for an answer: the game takes the 20 diamonds
  // itself, and ExpectInStepWithServer below finds out whether the server took the same.
  EXPECT_EQ(int(MDomainCache::player->getDiamond()), diamonds - 20);
  TapThroughChest();
  ExpectInStepWithServer();
  ExpectItemsInStepWithServer();
  ExpectBarShowsBalances();
}

TEST_F(Chests, AnEmptySlotOnlyExplainsItself) {
  StartAtMainMenu("blue");
  // The test means something only if the legendary queue is empty, so this is made sure of before
  // the tap.
  ASSERT_FALSE(MDomainCache::myChests->findChest("3"));
  const int diamonds = int(MDomainCache::player->getDiamond());
  game->Tap("LegendarySlot/bgGlass");
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("BubbleInfo"));
  EXPECT_FALSE(game->Find("ChestUnlocker"));
  EXPECT_EQ(int(MDomainCache::player->getDiamond()), diamonds);
}

TEST_F(Chests, TheFreeChestComesBackWhenItsCooldownIsOver) {
  StartAtMainMenu("blue");
  ASSERT_EQ(game->TextOf("FreeChest/bg/Timer/time"), "Open");
  game->Tap("FreeChest/bg");
  TapThroughChest("chests_free_");
  ExpectInStepWithServer();
  ExpectCooldownChestsInStep();
  ExpectItemsInStepWithServer();
  ExpectBarShowsBalances();
  game->Seconds(1);
  Shot("chests_free_cooling");
  EXPECT_NE(game->TextOf("FreeChest/bg/Timer/time"), "Open");

  game->Tap("FreeChest/bg");
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Find("ChestMiddleScreen")) << "a cooling chest does not open";

  // A countdown counts its own seconds, so after the clocks' jump the page is drawn again, as a reload does.
  MoveClocks(4 * 3600);
  // Reloading after the jump lets the page work out its countdown from the new time. Without it
  // the old countdown would go on from where it stood.
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(1);
  EXPECT_EQ(game->TextOf("FreeChest/bg/Timer/time"), "Open");
  game->Tap("FreeChest/bg");
  TapThroughChest();
  ExpectInStepWithServer();
  ExpectCooldownChestsInStep();
  // The countdown that the reload stopped at "Open" counts again for the next chest.
  const std::string cooling = game->TextOf("FreeChest/bg/Timer/time");
  // One second more than a minute, so that the caption has to change even if it shows no seconds.
  game->Seconds(61);
  EXPECT_NE(game->TextOf("FreeChest/bg/Timer/time"), cooling);
}

TEST_F(Chests, TheMedalChestWaitsForItsMedals) {
  SignUp("blue");
  // The medals are granted on the server after the tap that finds too few of them, and this first
  // run is not told. The relaunch is what brings them into the game.
  RelaunchAfter([&] {
    game->Tap("MedalChest/bg");
    game->Seconds(0.3f);
    EXPECT_TRUE(game->Shows("Collect more medals.")) << MDomainCache::player->getMedalsForMedalChest();
    Shot("chests_medal_collecting");
    GrantMedals(12);
  });
  const int medals = Mine("player")["medalsForMedalChest"].AsInt();
  EXPECT_EQ(game->TextOf("MedalChest/bg/Timer/time"), "Open");
  game->Tap("MedalChest/bg");
  // Ten medals are taken and any surplus stays: an account with 12 keeps 2. The value is the
  // game's own, read before any answer is waited for.
  EXPECT_EQ(MDomainCache::player->getMedalsForMedalChest(), medals - 10) << "the border is taken";
  TapThroughChest("chests_medal_");
  ExpectInStepWithServer();
  ExpectCooldownChestsInStep();
  game->Tap("MedalChest/bg");
  game->Seconds(0.3f);
  EXPECT_TRUE(game->Shows("Please wait for next medal chest."));
  Shot("chests_medal_cooling");

  // Medals won during the cooldown do not count; once it is over, new ones fill the chest again.
  MoveClocks(8 * 3600 + 60);
  // The order counts: before the jump these medals would fall into the cooldown, and after the
  // reload the game would not know of them yet.
  GrantMedals(10);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(1);
  ASSERT_EQ(game->TextOf("MedalChest/bg/Timer/time"), "Open");
  Shot("chests_medal_ready");
  game->Tap("MedalChest/bg");
  TapThroughChest();
  ExpectInStepWithServer();
  ExpectCooldownChestsInStep();
  ExpectItemsInStepWithServer();
}

TEST_F(Chests, TheRerollOfferStandsWholeBelowTheCardThatItWouldChange) {
  OpenTheFreeChestToItsRerollOffer();
  Shot("chests_reroll_offer");
  const Rect offer = host::ScreenRect(game->Get("ElixirOffer/bg"));
  EXPECT_GE(offer.min.y, 0) << "its foot is on the screen";
  EXPECT_LE(offer.max.y, host::screen::Size().y);
  // Screen y grows upwards here, so the offer's foot is its min.y and its head its max.y. The card
  // stands clear above it when the card's foot is higher than the offer's head.
  EXPECT_GT(host::ScreenRect(game->Get("ChestMiddleScreen/Rewards/Slot0/FinalIcon")).min.y, offer.max.y)
      << "the card stays in view above it";
}

TEST_F(Chests, AMedalChestCutOffAfterItsFirstRowOpensWithoutAnotherDebit) {
  SignUp("blue");
  GrantMedals(10);
  const int medals = Mine("player")["medalsForMedalChest"].AsInt();
  RelaunchAfter([&] {
    game->Tap("MedalChest/bg");
    game->Until("ChestMiddleScreen");
    game->Seconds(2.5f);
    // The first tap turns up the first card; the second takes that row and turns up the next. Two
    // taps therefore have exactly one row confirmed by the server.
    for (int tap = 0; tap < 2; ++tap) {
      game->Tap(kTapArea);
      game->Seconds(1.6f);
    }
    // The run ends as if killed, so it must not end before the row's request is answered;
    // otherwise the server might not have the row that the test builds on.
    game->UntilTrue("the first row is taken", [&] { return game->Network().IsIdle(); });
  });
  ASSERT_EQ(Mine("player")["medalsForMedalChest"].AsInt(), medals - 10);
  EXPECT_EQ(game->TextOf("MedalChest/bg/Timer/time"), "Open") << "the server marked it opened";
  game->Tap("MedalChest/bg");
  // Medals are normally taken at the tap, as the earlier medal test shows. For a chest that the
  // server has already marked as opened, the tap must leave the count alone.
  EXPECT_EQ(MDomainCache::player->getMedalsForMedalChest(), medals - 10) << "no second debit";
  TapThroughChest();
  ExpectInStepWithServer();
  ExpectCooldownChestsInStep();
}

TEST_F(Chests, KeysGrowBackUntilTheBarIsFull) {
  SignUp("blue");
  Grant("gold");
  Grant("silver");
  Start();
  EXPECT_EQ(game->TextOf("Keys/bg/next"), "Keys\nFull");
  ExpectKeyBarOnItsPlate();
  game->Tap("GoldSlot/bgGlass");
  game->Seconds(1);
  game->Tap("ChestUnlocker/frame/Keys");
  TapThroughChest();
  EXPECT_EQ(game->TextOf("Keys/bg/next"), "Next in:");
  ExpectKeyBarOnItsPlate();
  Shot("chests_keys_growing");
  ExpectInStepWithServer();

  MoveClocks(3600);
  // The jump makes the keys due, but the countdown on the page runs on its own seconds. These 70
  // let it reach its end and redraw the bar.
  game->Seconds(70);
  EXPECT_EQ(game->TextOf("Keys/bg/next"), "Keys\nFull");
  ExpectInStepWithServer();
}

// A countdown counts only while its page shows, so the key can come due before it ends: the bar, drawn again then,
// shows the keys full rather than a wait below zero.
TEST_F(Chests, AKeyDueBeforeItsCountdownEndsFillsTheBar) {
  SpendKeysOnTheSilverOfTwoChests();
  TapThroughChest();
  ASSERT_EQ(game->TextOf("Keys/bg/next"), "Next in:");

  // Brings the missing key due while the countdown on the page still has seconds left, unlike the
  // test above, which lets the countdown run out.
  MoveClocks(40);
  game->Tap("GoldSlot/bgGlass");
  game->Seconds(1);
  // Paid with diamonds so that no second key is spent: the silver chest took the bar from 5 to 4,
  // and the key that came due makes it 5 again.
  game->Tap("ChestUnlocker/frame/Diamonds");
  TapThroughChest();
  EXPECT_EQ(game->TextOf("Keys/bg/next"), "Keys\nFull");
  EXPECT_FALSE(game->Find("Keys/bg/Timer/time"));
  EXPECT_EQ(MDomainCache::player->ToJson()["key"].AsInt(), 5) << "the keys are full";
  ExpectInStepWithServer();
}

TEST_F(Chests, KeysShortOnlyBlinkTheBar) {
  SignUp("blue", true);
  for (int i = 0; i < 3; ++i) Grant("legendary");
  Start();
  // Opens legendary chests until fewer than 4 keys are left, so that the next offer cannot be
  // paid. The second condition ends the loop after the three granted chests even if the keys do
  // not run down.
  for (int spent = 0; MDomainCache::player->ToJson()["key"].AsInt() >= 4 && spent < 3; ++spent) {
    game->Tap("LegendarySlot/bgGlass");
    game->Seconds(1);
    game->Tap("ChestUnlocker/frame/Keys");
    TapThroughChest();
  }
  // The same three steps as in the loop, but now the tap on the keys must bring the message and no
  // opening screen.
  game->Tap("LegendarySlot/bgGlass");
  game->Seconds(1);
  game->Tap("ChestUnlocker/frame/Keys");
  game->Seconds(0.2f);
  EXPECT_TRUE(game->Shows("Not enough keys."));
  EXPECT_FALSE(game->Find("ChestMiddleScreen"));
  ExpectInStepWithServer();
}

TEST_F(Chests, ARefusedUnlockBringsTheServersStateBack) {
  SignUp("blue", true);
  Grant("silver");
  Start();
  const int keys = Mine("player")["key"].AsInt();
  // This answer is given in the server's place, so the server does not learn of the unlock and
  // keeps both the key and the chest. The false in parram is what the game gets as the refusal.
  AnswerWith("chest/unlockkey", Answered(R"({"name": "UNLOCKWITHKEYS", "message": "Refused.", "parram": false})"));
  game->Tap("SilverSlot/bgGlass");
  game->Seconds(1);
  game->Tap("ChestUnlocker/frame/Keys");
  UntilReloaded();
  game->Network().intercept = nullptr;
  EXPECT_EQ(MDomainCache::player->ToJson()["key"].AsInt(), keys) << "the reload gave the key back";
  EXPECT_TRUE(game->Find("ChestMiddleScreen")) << "the opening screen stays";
  // The server never opened the chest, so it refuses each row; the screen still comes to its end.
  TapThroughChest();
  // Each refused row can start another reload. Comparing before the last one is over could meet
  // the game half-loaded, so both conditions are needed: no request out and no reconnect notice
  // showing.
  game->UntilTrue("the reloads are over", [&] { return game->Network().IsIdle() && !game->Find("RECONNECT"); });
  ExpectInStepWithServer();
  EXPECT_TRUE(MDomainCache::myChests->findChest("0")) << "the chest that the server kept is still there";
}

TEST_F(Chests, ARefusedRowReloadsAndTheScreenGoesOn) {
  SpendKeysOnTheSilverOfTwoChests();
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  // Set only once the opening screen is up, so that the unlock itself is real and only the rows
  // are refused.
  AnswerWith("chest/getitem", Answered(R"({"name": "ACCEPTITEM", "message": "Not that one.", "parram": null})"));
  game->Tap(kTapArea);
  game->Seconds(1.6f);
  // The first tap only shows the card. It is this second one that sends the row and meets the
  // refusal.
  game->Tap(kTapArea);
  UntilReloaded();
  game->Network().intercept = nullptr;
  EXPECT_TRUE(game->Find("ChestMiddleScreen"));
  TapThroughChest();
  game->UntilTrue("the reloads are over", [&] { return game->Network().IsIdle() && !game->Find("RECONNECT"); });
  ExpectInStepWithServer();
  EXPECT_TRUE(MDomainCache::myChests->findChest("1")) << "closing the silver chest leaves the gold one";
}

TEST_F(Chests, AKilledOpeningLosesNothingAndCreditsNothingTwice) {
  SignUp("blue", true);
  Grant("gold");
  RelaunchAfter([&] {
    game->Tap("GoldSlot/bgGlass");
    game->Seconds(1);
    game->Tap("ChestUnlocker/frame/Keys");
    game->Until("ChestMiddleScreen");
    game->Seconds(2.5f);
    // The first of the three taps shows a card, and each of the other two takes a row and shows
    // the next card. The kill thus comes with two rows credited and the rest still in the chest.
    for (int tap = 0; tap < 3; ++tap) {
      game->Tap(kTapArea);
      game->Seconds(1.6f);
    }
    game->UntilTrue("the rows are confirmed", [&] { return game->Network().IsIdle(); });
  });
  ExpectInStepWithServer();
  // Read after the relaunch, when the key for this chest is already paid, so any further debit at
  // the tap below would show.
  const int keys = Mine("player")["key"].AsInt();
  game->Tap("GoldSlot/bgGlass");
  game->Until("ChestMiddleScreen");
  EXPECT_FALSE(game->Find("ChestUnlocker")) << "an opened chest is not offered again";
  EXPECT_EQ(MDomainCache::player->ToJson()["key"].AsInt(), keys);
  TapThroughChest();
  ExpectInStepWithServer();
}

TEST_F(Chests, TheLastBeltUsesTheTableBeforeIt) {
  SignUp("dan2", true);
  Grant("gold");
  Start();
  game->Tap("GoldSlot/bgGlass");
  game->Seconds(1);
  EXPECT_TRUE(game->Find("ChestUnlocker/frame/Keys"));
  Shot("chests_unlock_offer_dan2");
}

TEST_F(Chests, AChestWonBeforeABeltOpensWithinWhatItsOfferShowsAtTheNewBelt) {
  SignUp("yellow");
  Grant("gold");
  // The belt comes after the chest and before the load: the chest's prizes were settled at the
  // yellow belt, while the offer is drawn for a player at the green one.
  server.Post("debug/addbelt", Json::Object{{"playerId", account.id}, {"beltId", "green"}});
  Start();
  const Ref<Chest> chest = MDomainCache::myChests->findChest("1");
  ASSERT_TRUE(chest);
  game->Tap("GoldSlot/bgGlass");
  game->Seconds(1);
  Shot("chests_unlock_offer_after_belt");
  // The particles and the rock: each prize lies within the range its slot shows, "least - most".
  const auto& slots = EVENT_CHEST_OFFER_OPEN::Unlocker()->InfoBox()->Slots();
  for (int row : {0, 1}) {
    ASSERT_TRUE(slots.at(row)) << row;
    const std::string shown =
        slots.at(row)->Root()->GetNode().Find("slot/slotImg/slotAmount")->Require<host::Label>().Text();
    const auto dash = shown.find(" - ");
    ASSERT_NE(dash, std::string::npos) << shown;
    const int count = chest->getSlot(row)->getCount();
    // With "12 - 30" the separator is found at 2, so the least is read from the first two
    // characters and the most from position 5, just past the three characters of " - ". The
    // numbers have to be written out in full, because stoi stops at the first character that is
    // not a digit.
    EXPECT_GE(count, std::stoi(shown.substr(0, dash))) << row << ": " << shown;
    EXPECT_LE(count, std::stoi(shown.substr(dash + 3))) << row << ": " << shown;
  }
  game->Tap("ChestUnlocker/frame/Keys");
  TapThroughChest();
  ExpectInStepWithServer();
}

TEST_F(Chests, TheDailyTrackGivesOnePrizeADayAndAChestOnTheSeventh) {
  SignUp("blue");
  for (int day = 1; day <= 6; ++day) {
    // Every day gets a process of its own, so the count of requests starts from nothing each day
    // and the expected number stays 1 instead of growing with the days.
    PlayInAnotherRun([&] {
      OpenDailyRewards();
      if (day == 1) Shot("chests_daily_track");
      const std::string tile = "day" + std::to_string(day);
      game->Tap(tile);
      game->Seconds(1);
      // The tiles are named from day1 while the track is indexed from 0, hence day - 1.
      EXPECT_TRUE(MDomainCache::myDailyRewards->get(day - 1)->isClaimed()) << tile;
      // A second tap on the same day is refused at once.
      game->Tap(tile);
      game->Seconds(1);
      // Waits until the claim is answered before the count and the comparison, so that a second
      // request caused by the second tap would be included.
      game->UntilTrue("the claim is answered", [&] { return game->Network().IsIdle(); });
      EXPECT_EQ(RequestsTo("dailyreward/use"), 1) << tile;
      if (day == 1) Shot("chests_daily_claimed");
      ExpectInStepWithServer();
    });
    // Has to run in this process and not inside the day's run: shift would be raised only in the
    // process that ends, and the next day would start without it. The extra minute puts the time
    // clearly past the day's boundary.
    MoveClocks(24 * 3600 + 60);
  }
  Start();
  OpenDailyRewards();
  const Vec2 middle = game->CenterOf("DailyRewards/scrollView");
  // The seventh tile lies further along the list, so the view is dragged before the tile can be
  // tapped.
  game->Drag(middle, middle - Vec2{0, 300}, 20);
  game->Seconds(1);
  Shot("chests_daily_chest_day");
  game->Tap("DailyReward7");
  TapThroughChest("chests_daily_chest_");
  EXPECT_TRUE(game->Find("DailyRewards")) << "the track stays under the chest";
  game->Tap("DailyRewards/close");
  game->Seconds(1);
  EXPECT_TRUE(SMainMenu::Instance().IsActive());
  ExpectInStepWithServer();
  ExpectCooldownChestsInStep();
}

TEST_F(Chests, ARerollTakesBackWhatTheCardGaveAndIgnoresTapsUntilItEnds) {
  SignUp("blue", true);
  Grant("silver");
  Start();
  game->Tap("SilverSlot/bgGlass");
  game->Seconds(1);
  game->Tap("ChestUnlocker/frame/Keys");
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  game->Tap(kTapArea);
  game->UntilTrue("the reroll is offered", [&] { return game->Shows("Reroll Slot"); });
  game->Seconds(1);
  const Ref<ChestBase> chest = MDomainCache::myChests->findChest("0");
  ASSERT_TRUE(chest);
  // The old prize is kept by reference so that its type and amount are still at hand once the row
  // holds another.
  const Ref<Reward> before = chest->getSlot(0);
  ASSERT_TRUE(before->isParticle()) << "the first row of a silver chest is particles";
  // The bar shows the card's prize at once while the balance waits until the row is taken: with a
  // balance of 100 and a card of 20 it shows 120.
  EXPECT_EQ(BarShows(before->getType()), ShortCount(Balance(before->getType()) + before->getCount()))
      << "the card put its prize on the bar before it is taken";
  const int tap = chest->getCurrentTap();
  // Holds the answer back so that the tap after UseDiamonds falls into the reroll. Back at 0, the
  // two seconds below are enough for the new card to arrive.
  game->Network().latency = 30;
  game->Tap("UseDiamonds");
  game->Tap(kTapArea);
  EXPECT_EQ(chest->getCurrentTap(), tap) << "a tap during the reroll is ignored";
  game->Network().latency = 0;
  game->Seconds(2);
  const Ref<Reward> after = chest->getSlot(0);
  // Compares the two objects' addresses and not their contents, since a reroll may well bring the
  // same type and amount again.
  EXPECT_NE(&*after, &*before) << "the row holds the new prize";
  Shot("chests_rerolled");
  // The old card's amount comes off once and the new one goes on, whether the card was kept or replaced.
  for (const char* type : {"spark", "drop", "leaf", "rock"}) {
    // Only the type on the new card may stand above its balance. If 20 spark became 5 drop, with
    // balances of 100 and 40, the bar must show 100 spark and 45 drop. A new prize that is no
    // particle adds to none of the four.
    const int shown = after->getType() == type ? after->getCount() : 0;
    EXPECT_EQ(BarShows(type), ShortCount(Balance(type) + shown))
        << type << " after " << before->getType() << " became " << after->getType();
  }
  TapThroughChest();
  ExpectInStepWithServer();
  ExpectBarShowsBalances();
}

TEST_F(Chests, AnOfferForARowAlreadyTakenIsWithdrawn) {
  StartAtMainMenu("blue", true);
  // The server's free chest, cut to its first row and an empty one, which is offered no reroll.
  Json record = MDomainCache::myFreeChests->getFirst()->ToJson();
  const Json first = record["rewards"].Elements().front();
  record.Set("rewardsSize", 2).Set("rewards", Json::Array{first, Json()});
  const auto chest = FromJson<Ref<ChestFree>>(record);
  // The event is run directly because a tap on the button would open the game's own free chest and
  // not this shortened one.
  New<EVENT_CHEST_FREE_OPEN>(SMainMenu::Instance().FreeChestSlot, chest)->Execute();
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  game->Tap(kTapArea);
  game->UntilTrue("the reroll is offered", [&] { return game->Shows("Reroll Slot"); });
  game->Seconds(1.2f);
  // The offer has already stood for more than a second and is still open, so it is the next tap
  // that ends it and not the passing of time.
  ASSERT_FALSE(Elixir::UsedOrExpired);
  game->Tap(kTapArea);
  // The tap counter goes to 1 when the first card is shown and to 2 when its row is taken.
  ASSERT_EQ(chest->getCurrentTap(), 2);
  EXPECT_TRUE(Elixir::UsedOrExpired) << "the first row is taken, so its offer ends";
  game->Seconds(1.6f);
  // Read after the offer has ended, so that a reroll paid for later in the chest would show as a
  // difference.
  const int diamonds = Balance("diamond");
  TapThroughChest();
  EXPECT_EQ(RequestsTo("elixir/activate"), 0);
  EXPECT_EQ(Balance("diamond"), diamonds);
  ExpectBarShowsBalances();
}

TEST_F(Chests, EveryKindOfCardIsDrawnEvenWithoutItsData) {
  StartAtMainMenu("blue");
  const Ref<AbilitySlot> move = MDomainCache::myAbilities->getFirst();
  const Ref<Character> character = MDomainCache::myCharacters->getFirst();
  const std::string moveIcon = move->getFirst()->getIcon();
  // One row for each way a card is drawn: currencies, an ability in its base form and as cards, a
  // character, and a skin whose id and empty icon match nothing in the game's data.
  const RewardList rows{New<Reward>("key", 3),
                        New<Reward>("diamond", 25),
                        New<Reward>(move->getId(), Reward::kItem, "abilitybase", moveIcon, 1),
                        New<Reward>(move->getId(), Reward::kItem, "ability", moveIcon, 4),
                        New<Reward>(character->getId(), Reward::kItem, "character", character->getIcon(), 2),
                        New<Reward>("no_such_kimono", Reward::kItem, "skin", "", 1)};
  Json::Array records;
  for (const Ref<Reward>& row : rows) records.push_back(row->ToJson());
  Json record = MDomainCache::myFreeChests->getFirst()->ToJson();
  record.Set("rewardsSize", int(rows.size())).Set("rewards", records);
  const auto chest = FromJson<Ref<ChestFree>>(record);
  // The server confirms each row with the prize that the chest shows.
  game->Network().intercept = [&](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
    if (request.url.find("chestfree/getitem") == std::string::npos) return std::nullopt;
    const int row = Json::Parse(request.body)["slotRow"].AsInt();
    return Answered(Json().Set("name", "GETITEMFREECHEST").Set("parram", records.at(row)).Dump());
  };
  // Created before the chest is opened, so that errors from drawing the cards are collected
  // together with those from crediting them.
  const LoggedErrors errors;
  New<EVENT_CHEST_FREE_OPEN>(SMainMenu::Instance().FreeChestSlot, chest)->Execute();
  // Six rows, so 8 taps: a card that could not be drawn must not shorten or stop the sequence.
  EXPECT_EQ(TapThroughChest("chests_cards_"), int(rows.size()) + 2);
  EXPECT_EQ(RequestsTo("chestfree/getitem"), int(rows.size()));
  // Only crediting the kimono that nobody knows is refused; drawing its card is not.
  EXPECT_THAT(errors.Messages(), testing::ElementsAre(testing::HasSubstr("no_such_kimono")));
}

TEST_F(Chests, ShortServerDataShowsWhatIsThere) {
  SignUp("blue");
  Grant("epic");
  // The bundle comes without the silver and gold queues and without free or medal chests.
  Launch();
  // Launch and the steps below stand in for Start, because the interception has to be in place
  // after the launch and before the first load asks for the bundle.
  game->Network().intercept = [&](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
    const std::size_t at = request.url.find("init/getallmy/");
    if (at == std::string::npos) return std::nullopt;
    // The part of the address from init/getallmy/ on is asked of the server again, so the bundle
    // is a real one and only the chosen lists are cut. Everything else in it reaches the game as
    // the server sent it.
    Json bundle = server.Get(request.url.substr(at));
    Json parram = bundle["parram"];
    Json::Array queues;
    for (const Json& queue : parram["myChests"]["collection"].Elements()) {
      if (queue["id"].AsString() != "0" && queue["id"].AsString() != "1") queues.push_back(queue);
    }
    Json chests = parram["myChests"];
    Json free = parram["myFreeChests"];
    Json medal = parram["myMedalChests"];
    // Each cut list goes back into its own object, those go into parram, and parram into the
    // bundle, so that the other fields beside "collection" are kept.
    parram.Set("myChests", chests.Set("collection", queues))
        .Set("myFreeChests", free.Set("collection", Json::Array()))
        .Set("myMedalChests", medal.Set("collection", Json::Array()));
    return Answered(bundle.Set("parram", parram).Dump());
  };
  FollowServerClock();
  UntilMainMenu();
  Shot("chests_short_data");
  EXPECT_FALSE(game->Find("SilverSlot/bgGlass/countOf"));
  EXPECT_FALSE(game->Find("GoldSlot/bgGlass/countOf"));
  EXPECT_EQ(game->TextOf("EpicSlot/bgGlass/countOf"), "x1") << "the epic queue stays in its own slot";
  for (const char* button : {"FreeChest", "MedalChest"}) {
    // With no chest behind it, a button has an empty caption rather than "Open", and its tap must
    // do nothing.
    EXPECT_EQ(game->TextOf(std::string(button) + "/bg/Timer/time"), "") << button;
    game->Tap(std::string(button) + "/bg");
    game->Seconds(0.5f);
    EXPECT_FALSE(game->Find("ChestMiddleScreen")) << button;
  }
  game->Tap("SilverSlot/bgGlass");
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("BubbleInfo")) << "a missing queue is an empty one";
  game->Tap("EpicSlot/bgGlass");
  game->Seconds(1);
  EXPECT_TRUE(game->Find("ChestUnlocker/frame/Keys"));
}

TEST_F(Chests, TheOfferDrawsEachChestsOwnRows) {
  StartAtMainMenu("blue");
  const auto rowsShown = [] {
    int shown = 0;
    for (const Ref<PChestSlotDesc>& slot : EVENT_CHEST_OFFER_OPEN::Unlocker()->InfoBox()->Slots()) {
      // A slot may be missing or switched off. Both count as not shown, since the box keeps its
      // slots from one offer to the next.
      if (slot && slot->IsActive()) ++shown;
    }
    return shown;
  };
  // The shop's chests have eight rows, the main page's four; a type without a definition has none.
  for (const char* type : {"silver", "samurai", "gold", "random", "dragon"}) {
    New<EVENT_CHEST_OFFER_OPEN>(nullptr, New<Chest>(type))->Execute();
    game->Seconds(0.5f);
    const auto definition = MDomainCache::chestDeffinitions->getDeffinitionForChest(type);
    EXPECT_EQ(rowsShown(), definition ? definition->chestSlotSize() : 0) << type;
    if (std::string(type) == "samurai") Shot("chests_unlock_offer_eight_rows");
    game->Tap("ChestUnlocker/Blocker");
    game->Seconds(0.5f);
  }
}

TEST_F(Chests, ACooldownChestOfOneRowClosesAndComesBack) {
  StartAtMainMenu("blue");
  Json record = MDomainCache::myFreeChests->getFirst()->ToJson();
  // A single row with no prize in it is the shortest chest that can be opened. It still takes its
  // 1 + 2 = 3 taps.
  record.Set("rewardsSize", 1).Set("rewards", Json::Parse("[null]"));
  const auto chest = FromJson<Ref<ChestFree>>(record);
  New<EVENT_CHEST_FREE_OPEN>(SMainMenu::Instance().FreeChestSlot, chest)->Execute();
  EXPECT_EQ(TapThroughChest(), 3);
  EXPECT_TRUE(SMainMenu::Instance().IsActive());
  // The closing chest has the game fetch its free chests again; the comparison has to wait for
  // them.
  game->UntilTrue("the free chests are fetched", [&] { return game->Network().IsIdle(); });
  ExpectCooldownChestsInStep();
}

TEST_F(Chests, AnItemRerolledAwayIsLockedInTheCatalogueAgain) {
  SignUp("blue", true);
  Grant("silver");
  Start();
  Ref<Skin> belt;
  // Runs on to the end of the catalogue, so the last belt that the player lacks is used. With all
  // of them owned, belt stays empty and the check below stops the test.
  for (const Ref<Skin>& candidate : *MDomainCache::allBelts) {
    if (!MDomainCache::myBelts->find(candidate->getId())) belt = candidate;
  }
  ASSERT_TRUE(belt) << "a belt that the player has not got";
  belt->setLocked(true);
  const Ref<Chest> chest = MDomainCache::myChests->findChest("0");
  // Puts the belt into the game's copy of the chest only; the server's first row stays as it was.
  // The test therefore rerolls this row before it is taken, which gives both sides the same prize
  // again.
  chest->changeReward(0, New<Reward>(belt->getId(), Reward::kItem, "belt", belt->getIcon(), 1));

  game->Tap("SilverSlot/bgGlass");
  game->Seconds(1);
  game->Tap("ChestUnlocker/frame/Keys");
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  game->Tap(kTapArea);
  game->Seconds(1.6f);
  EXPECT_FALSE(belt->isLocked()) << "showing the belt unlocks its entry";
  Shot("chests_new_belt_card");
  game->UntilTrue("the reroll is offered", [&] { return game->Shows("Reroll Slot"); });
  game->Seconds(1);
  game->Tap("UseDiamonds");
  game->Seconds(2);
  EXPECT_TRUE(belt->isLocked()) << "rerolled away, the belt is locked again";
  TapThroughChest();
  ExpectInStepWithServer();
}

TEST_F(Chests, ARefusedDailyClaimGivesTheTileBack) {
  SignUp("blue");
  Start();
  OpenDailyRewards();
  const std::string subtitle =
      "day1/" + MDomainCache::myDailyRewards->get(0)->getDisplayTitle() + "/animationHolder/subtitle";
  // The null in parram stands for a claim without a prize. As the server does not see this claim,
  // the first day is still due there and the second attempt can succeed.
  AnswerWith("dailyreward/use", Answered(R"({"name": "USEDAILYREWARD", "message": "Not today.", "parram": null})"));
  game->Tap("day1");
  UntilReloaded();
  // Cleared before the second tap, which has to reach the server.
  game->Network().intercept = nullptr;
  game->Seconds(1);
  EXPECT_EQ(game->TextOf(subtitle), "Claim") << "the tile can be claimed again";
  ExpectInStepWithServer();
  game->Tap("day1");
  game->Seconds(1);
  game->UntilTrue("the claim is answered", [&] { return game->Network().IsIdle(); });
  EXPECT_EQ(game->TextOf(subtitle), "Claimed");
  ExpectInStepWithServer();
}

TEST_F(Chests, ARefusedChestDayClosesItsWaitingChest) {
  SignUp("blue");
  Start();
  // The client believes the chest day is due; the server has only the first day due and refuses it.
  MDomainCache::myDailyRewards->get(6)->setClaimable();
  OpenDailyRewards();
  const Vec2 middle = game->CenterOf("DailyRewards/scrollView");
  game->Drag(middle, middle - Vec2{0, 300}, 20);
  game->Seconds(1);
  game->Tap("DailyReward7");
  // The chest's screen comes up before the claim is answered, so the refusal finds it already open
  // and has to close it.
  game->Until("ChestMiddleScreen");
  UntilReloaded();
  game->UntilTrue("the calls are answered", [&] { return game->Network().IsIdle(); });
  game->Seconds(1);
  EXPECT_FALSE(game->Find("ChestMiddleScreen")) << "no chest waits for a claim that was refused";
  ExpectInStepWithServer();
}

TEST_F(Chests, TheOwnProfileOpensTheDailyTrack) {
  StartAtMainMenu("blue");
  // The second round opens the profile and the track again after both have been closed, so it also
  // covers screens that were built in the first round.
  for (int opening = 0; opening < 2; ++opening) {
    game->Tap("PlayerInfo/bg");
    game->Seconds(1);
    if (opening == 0) Shot("chests_profile_daily_button");
    game->Tap("PlayerProfile/DailyRewards/PositionRoot/button");
    game->Seconds(1);
    ASSERT_TRUE(game->Find("DailyRewards/close")) << opening;
    game->Tap("DailyRewards/close");
    game->Seconds(1);
    TapOn(*game, "PlayerProfile/blocker/blocker");
    game->Seconds(1);
    ASSERT_FALSE(game->Find("PlayerProfile/DailyRewards")) << opening;
  }
  EXPECT_TRUE(SMainMenu::Instance().IsActive());
}

TEST_F(Chests, TheOwnProfileOpensTheDailyTrackThatReplacedTheOneItWasFirstOpenedWith) {
  SignUp("blue");
  Start();
  // The profile's button is built at its first opening, with the first day due.
  game->Tap("PlayerInfo/bg");
  game->Seconds(1);
  TapOn(*game, "PlayerProfile/blocker/blocker");
  game->Seconds(1);
  ASSERT_FALSE(game->Find("PlayerProfile/DailyRewards"));
  // The day is claimed on another device, and a day later a reload brings the new track, on which the second is due.
  server.Post("dailyreward/use", Json().Set("playerId", account.id).Set("itemId", "0"));
  MoveClocks(24 * 3600 + 60);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  // Fetched after the reload, because the reload puts a new track in place; a day taken from the
  // track before it would not show the claim below.
  const Ref<RewardDaily> secondDay = MDomainCache::myDailyRewards->get(1);
  ASSERT_TRUE(secondDay->isClaimable());

  game->Tap("PlayerInfo/bg");
  game->Seconds(1);
  // The track's screen is built now, from the track that the button gives it.
  game->Tap("PlayerProfile/DailyRewards/PositionRoot/button");
  game->Seconds(1);
  Shot("chests_profile_daily_after_reload");
  EXPECT_EQ(game->TextOf("day2/" + secondDay->getDisplayTitle() + "/animationHolder/subtitle"), "Claim");
  game->Tap("day2");
  game->Seconds(1);
  game->UntilTrue("the claim is answered", [&] { return game->Network().IsIdle(); });
  EXPECT_TRUE(secondDay->isClaimed());
  // The first day's claim was posted by the test itself and does not count among the game's
  // requests, so only the tap on the second day does.
  EXPECT_EQ(RequestsTo("dailyreward/use"), 1);
  ExpectInStepWithServer();
}

TEST_F(Chests, TheMainPagesDailyButtonOpensTheTrackThatAReloadBrought) {
  SignUp("blue");
  Start();
  // Makes sure that the button was built with the old track before the day is claimed elsewhere;
  // otherwise it might be built from the new one and the test would prove nothing.
  game->Until("DailyRewardsBtn/PositionRoot/button");
  // As in the profile: the day is claimed elsewhere, and a reload a day later brings the track with the next one due.
  server.Post("dailyreward/use", Json().Set("playerId", account.id).Set("itemId", "0"));
  MoveClocks(24 * 3600 + 60);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  const Ref<RewardDaily> secondDay = MDomainCache::myDailyRewards->get(1);
  ASSERT_TRUE(secondDay->isClaimable());
  OpenDailyRewards();
  EXPECT_EQ(game->TextOf("day2/" + secondDay->getDisplayTitle() + "/animationHolder/subtitle"), "Claim");
  game->Tap("day2");
  game->Seconds(1);
  game->UntilTrue("the claim is answered", [&] { return game->Network().IsIdle(); });
  EXPECT_TRUE(secondDay->isClaimed());
  ExpectInStepWithServer();
}

TEST_F(Chests, AFreeChestWhoseReloadIsCutOffStillOpensLater) {
  StartAtMainMenu("blue");
  // The server is slow: the fetch that follows the claim is still out when a reload stops it half-way.
  game->Network().latency = 900;
  game->Tap("FreeChest/bg");
  TapThroughChest();
  // Confirms that the slow fetch is still out. If it had been answered already, the reload would
  // have nothing to interrupt.
  ASSERT_FALSE(game->Network().IsIdle());
  SStaticObjects::Instance().Reconnect->ReloadApp();
  // Lowered only after the reload has begun, so that the fetch cannot slip in before it is
  // stopped, while the reload's own requests are answered quickly.
  game->Network().latency = 0;
  UntilReloaded();
  MoveClocks(4 * 3600);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(1);
  ASSERT_EQ(game->TextOf("FreeChest/bg/Timer/time"), "Open");
  game->Tap("FreeChest/bg");
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("ChestMiddleScreen")) << "the button answers taps again";
  TapThroughChest();
  ExpectInStepWithServer();
  ExpectCooldownChestsInStep();
}

TEST_F(Chests, ATimedOpeningOverRestIsRefusedAndUndone) {
  SignUp("blue", true);
  Grant("silver");
  Start();
  const Ref<PChestSlot> slot = SMainMenu::Instance().ActiveChests->Slot(0);
  const Ref<Chest> chest = MDomainCache::myChests->findChest("0");
  // Remembers how many requests were made before the attempt, so that the loop below looks only at
  // those that followed it.
  const int requests = int(game->Network().Urls().size());
  New<EVENT_CHEST_START_OPENING>(slot, chest, nullptr)->Execute();
  // The chest is marked as opening at once, before the refusal; the reload then undoes it.
  EXPECT_TRUE(chest->isActive());
  UntilReloaded();
  // The chest is looked up again because the reload brings the server's chests; the reference
  // taken earlier may still be to the one from before.
  EXPECT_FALSE(MDomainCache::myChests->findChest("0")->isActive()) << "the server's chest never started";
  for (std::size_t at = requests; at < game->Network().Urls().size(); ++at) {
    EXPECT_EQ(game->Network().Urls()[at].find("chest/"), std::string::npos) << game->Network().Urls()[at];
  }
  ExpectInStepWithServer();
}

// Carries all helpers of Chests over to a test that runs once for each transport named below.
class ChestsOverSockets : public Chests, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(, ChestsOverSockets, testing::Values("socketOld", "socket"));

TEST_P(ChestsOverSockets, OpenASlotChestByKeyAndClaimADay) {
  // Chosen before the account is made and the game starts, so that no request of the game goes out
  // over the default transport.
  UseTransport(GetParam());
  SignUp("blue", true);
  Grant("silver");
  Start();
  const int keys = Mine("player")["key"].AsInt();
  const int silvers = MDomainCache::myChests->find("0")->size();
  game->Tap("SilverSlot/bgGlass");
  game->Seconds(1);
  game->Tap("ChestUnlocker/frame/Keys");
  const int taps = TapThroughChest();
  EXPECT_EQ(taps, MDomainCache::chestDeffinitions->getDeffinitionForChest("silver")->chestSlotSize() + 2);
  EXPECT_EQ(MDomainCache::myChests->find("0")->size(), silvers - 1);
  ExpectInStepWithServer();
  EXPECT_EQ(Mine("player")["key"].AsInt(), keys - 1);

  OpenDailyRewards();
  game->Tap("day1");
  game->Seconds(1);
  game->UntilTrue("the claim is answered", [&] { return game->Network().IsIdle(); });
  EXPECT_TRUE(MDomainCache::myDailyRewards->get(0)->isClaimed());
  ExpectInStepWithServer();
  // The day's claim has no socket form; every other request went over the socket.
  for (const std::string& url : game->Network().Urls()) {
    EXPECT_NE(url.find("dailyreward/use"), std::string::npos) << url;
  }
  EXPECT_EQ(RequestsTo("dailyreward/use"), 1);
}

}  // namespace

namespace {

// A free chest tapped just after the shop's tab leaves the pages' swiper on the shop, beside the chest's screen.
TEST_F(Chests, AReloadOverAChestOpenedAsThePagesGlideKeepsTheCameraOnIt) {
  SignUp("blue");
  Start();
  game->Tap("ChooseShop/action");
  // Tapped with no wait after the shop's tab, while the pages are still moving. A pause between
  // the two taps would let the shop come to rest and the case would be lost.
  game->Tap("FreeChest/bg");
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(1);
  // The reload must leave the camera on the main page, where the chest's screen is, and not take
  // it to the shop that the swiper stands on.
  EXPECT_EQ(MCamera::Main()->GetPosition().x, kMainPageX);
  // More than one tap shows that the chest was still in progress after the reload and went on to
  // its end from there.
  EXPECT_GT(TapThroughChest(), 1);
  EXPECT_TRUE(game->Find("ActiveStories"));
  ExpectInStepWithServer();
}

}  // namespace
