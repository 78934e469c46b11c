// A chest bought in the shop or taken with a code opens at once on its own screen. When the game is killed before
// every row of it is taken, the next start opens it again, and each of its rows is paid once.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/storage/files.h"
#include "play/scroll_to.h"
#include "play/tournament_test.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kTapArea = "ChestMiddleScreen/uiElements/tap";
constexpr const char* kChestBuy = "ShopOfferChest/frame/ScaledCanvas/Buy/middleRoot/button";
constexpr const char* kCodeInput = "Redeem/input";
constexpr const char* kChestCode = "QUILLCHESTCODE01";
constexpr const char* kBoughtQueue = "5";
constexpr const char* kCurrencies[] = {"spark", "drop", "leaf", "rock", "diamond", "key"};
constexpr const char* kNotes = "left.json";

struct LeftCase {
  const char* name;
  /// Taken with a code, or else bought in the shop.
  bool byCode;
  /// Killed as the chest's answer comes, before the game has read it.
  bool killedAsAnswered;
  /// Else, taps on its screen before the kill: the first opens the chest, and each further one takes a row.
  int taps;
};

constexpr LeftCase kCases[] = {
    {"BoughtAsItsAnswerCame", false, true, 0},
    {"BoughtAndNeverTapped", false, false, 0},
    {"BoughtWithTwoRowsTaken", false, false, 3},
    {"RedeemedWithOneRowTaken", true, false, 2},
};

class LeftChest : public TournamentTest, public testing::WithParamInterface<LeftCase> {
 protected:
  Json Mine(const std::string& subject) const { return server.Get(subject + "/getmy/" + account.id)["parram"]; }

  Json BoughtQueue() const {
    const Json chests = Mine("chest");
    for (const Json& queue : chests["collection"].Elements()) {
      if (queue["id"].AsString() == kBoughtQueue) return queue["collection"];
    }
    return Json();
  }

  /// In a run that is then killed: the chest is granted and tapped. The server's chest and balances as its answer comes
  /// are noted.
  void LeaveTheChest() {
    InAnotherProcess([&] {
      Launch();
      UntilMainMenu();
      game->Network().tamper = [&](const host::HttpRequest& request, host::HttpResponse& response) {
        if (!request.url.ends_with("chest/buy") && !request.url.ends_with("shop/redeemchest")) return;
        ASSERT_TRUE(response.IsSuccess());
        ASSERT_EQ(BoughtQueue().Elements().size(), 1u);
        notes.Write(kNotes, Json().Set("chest", BoughtQueue().Elements().at(0)).Set("player", Mine("player")).Dump());
        if (GetParam().killedAsAnswered) std::_Exit(HasFailure() ? 1 : 0);
      };
      game->Tap("ChooseShop/action");
      game->Seconds(1.5f);
      if (GetParam().byCode) {
        ScrollTo(*game, kCodeInput);
        game->Tap(kCodeInput);
        game->Type(kChestCode);
        game->Key("return");
      } else {
        ScrollTo(*game, "ShopChests/contMedium");
        game->Tap("ShopChests/contMedium/node/Samurai Chest");
        game->Seconds(0.5f);
        game->Tap(kChestBuy);
      }
      game->Until("ChestMiddleScreen");
      game->Seconds(2.5f);
      for (int tap = 0; tap < GetParam().taps; ++tap) {
        game->Tap(kTapArea);
        game->Seconds(1.6f);
      }
      game->UntilTrue("the rows are confirmed", [&] { return game->Network().IsIdle(); });
    });
  }

  TempFolder notes;
};

TEST_P(LeftChest, OpensAgainAtTheNextStartAndPaysEachRowOnce) {
  SignUp("yellow");
  server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", "diamond").Set("count", 2000));
  server.Post("debug/redeemcode", Json().Set("playerId", account.id).Set("code", kChestCode).Set("rewards", "gold:1"));
  LeaveTheChest();
  const Json left = Json::Parse(host::files::Read(notes.Path() + "/" + kNotes));
  const Json& chest = left["chest"];
  const int rows = chest["rewardsSize"].AsInt();
  const int taken = std::max(0, GetParam().taps - 1);

  Launch();
  UntilMainMenu();
  game->Seconds(2.5f);
  ASSERT_TRUE(game->Find("ChestMiddleScreen")) << "the chest left open comes back";
  Shot(std::string("left_chest_") + GetParam().name);
  EXPECT_EQ(game->TextOf("slotCounter"), std::to_string(taken) + "/" + std::to_string(rows));
  game->Tap(kTapArea);
  game->Seconds(1.6f);
  Shot(std::string("left_chest_") + GetParam().name + "_first_row");
  EXPECT_EQ(game->TextOf("slotCounter"), std::to_string(taken + 1) + "/" + std::to_string(rows))
      << "the taps go on from the first row still to take";
  int taps = 1;
  for (; game->Find("ChestMiddleScreen") && taps < 20; ++taps) {
    game->Tap(kTapArea);
    game->Seconds(1.6f);
  }
  EXPECT_EQ(taps, rows - taken + 2) << "each row left, the summary and the closing tap";
  EXPECT_TRUE(game->Find("ShopNew")) << "the shop comes back";
  ExpectInStepWithServer();
  EXPECT_TRUE(BoughtQueue().Elements().empty()) << "every row is taken";

  std::map<std::string, int> moved;
  for (const Json& prize : chest["rewards"].Elements()) moved[prize["id"].AsString()] += prize["count"].AsInt();
  const Json after = Mine("player");
  for (const char* currency : kCurrencies) {
    EXPECT_EQ(after[currency].AsInt() - left["player"][currency].AsInt(), moved[currency]) << currency;
  }

  game->Tap("ChooseMainMenu/action");
  game->Seconds(1.5f);
  Fight("normal_yellow_1");
}

INSTANTIATE_TEST_SUITE_P(Case, LeftChest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
