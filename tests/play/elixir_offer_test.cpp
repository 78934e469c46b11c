// The offer's own rules, asked for by a stand-in for a screen.
#include "shop/elixirs/elixir_offer.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "app/navigation/menu_pages.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/static_objects.h"
#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "customization/model/set_sections.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "host/ui/hit_test.h"
#include "play/game_test.h"
#include "progression/model/belt_tournaments.h"
#include "shop/elixirs/offer_commands.h"

namespace {

// The view an offer is made for, reduced to a record: the offer calls back through UseElixir and
// ElixirUpdate, and the tests read what came. Setting `destroyed` makes IsAbsent true, as if the
// view had gone.
struct Asker final : Shared, IMElixirUpdatable {
  bool IsAbsent() const override { return destroyed; }

  Asker& UseElixir(const Ref<Elixir>& elixir) override {
    elixir->useElixir();
    ++uses;
    return *this;
  }

  Asker& ElixirUpdate(const Ref<Elixir>& /*elixir*/, const Ref<BaseObject>& param) override {
    results.push_back(param);
    return *this;
  }

  bool destroyed = false;
  int uses = 0;
  std::vector<Ref<BaseObject>> results;
};

class ElixirOffer : public GameTest {
 protected:
  // Passes `asker` ahead of the given arguments. The 0.4 s let the panel come in, and they count
  // towards the offer's time, which the clock readings below rely on.
  template <class Offer>
  void Make(auto&&... arguments) {
    New<Offer>(asker, arguments...)->Execute();
    game->Seconds(0.4f);
  }

  void OfferUpgrade() { Make<EVENT_ELIXIR_MAKE_OFFER_UPGRADE>("silver"); }
  void OfferUnlock(const std::string& id = "normal_yellow_1") {
    Make<EVENT_ELIXIR_MAKE_OFFER_UNLOCK>(MDomainCache::myTournaments->find(id));
  }

  /// Of the second of its two rewards.
  Ref<Chest> OfferReroll() {
    const auto chest = FromJson<Ref<Chest>>(Json::Parse(R"({"id": "7_silver", "rewardsSize": 2, "rewards": [
        {"id": "spark", "type": "spark", "count": 5}, {"id": "rock", "type": "rock", "count": 8}]})"));
    Make<EVENT_ELIXIR_MAKE_OFFER_REROLL>(chest, "7_silver", 1);
    return chest;
  }

  /// Keeps the body of each report in `reported`.
  void AnswerUseWith(const std::string& parram, const std::string& message = "") {
    // `parram` is parsed, so "null" answers with a JSON null and not with text. The lambda copies
    // the body because it runs after this method has returned.
    const std::string body = Json().Set("message", message).Set("parram", Json::Parse(parram)).Dump();
    game->Network().intercept = [=, this](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
      if (!request.url.ends_with("elixir/activate")) return std::nullopt;
      reported = Json::Parse(request.body);
      return Answered(body);
    };
  }

  // An offer that has gone lies below the screen. The title's y, which grows downwards, is held
  // against the screen's height, taken as twice the y of the root's centre: with the root at 585,
  // a title at 1170 or more is out of view.
  bool IsOnScreen() { return game->CenterOf("ElixirOffer/bg/title").y < game->CenterOf("ElixirOffer").y * 2; }
  /// In pixels from the lower edge of the screen.
  Rect Panel() { return host::ScreenRect(game->Get("ElixirOffer/bg")); }
  std::string Clock() { return game->TextOf("Clock/clockBase/timer"); }

  // An offer that ended without being taken has UsedOrExpired set but not wasUsed. The wait gives
  // the panel time to leave.
  void ExpectEndedUntaken() {
    game->Seconds(0.4f);
    EXPECT_FALSE(IsOnScreen());
    EXPECT_TRUE(Elixir::UsedOrExpired);
    EXPECT_FALSE(Elixir::wasUsed);
    EXPECT_THAT(asker->results, testing::IsEmpty());
  }

  Ref<Asker> asker = New<Asker>();
  Json reported;
};

TEST_F(ElixirOffer, NothingIsOfferedOnTheWhiteBelt) {
  StartAtMainMenu("white");
  // With three in stock, a lack of the elixir cannot be what holds the offer back.
  MDomainCache::myElixirs->find("el_stock_42")->setCount(3);
  const auto offer = New<EVENT_ELIXIR_MAKE_OFFER_RETRY>(asker, MDomainCache::myTournaments->getFirst());
  offer->Execute();
  EXPECT_TRUE(offer->notAvailable);
  EXPECT_FALSE(PElixirOffer::Exists());
}

TEST_F(ElixirOffer, NothingIsOfferedPastTheDailyLimitOrForAnEmptyRow) {
  StartAtMainMenu();
  // This one use reaches the day's limit for the upgrade. One check at the end covers both
  // refusals, as neither request may create the panel.
  ASSERT_TRUE(MDomainCache::myElixirs->find("el_stock_43")->useElixir());
  OfferUpgrade();
  Make<EVENT_ELIXIR_MAKE_OFFER_DOUBLE>(RewardList{});
  EXPECT_FALSE(PElixirOffer::Exists());
}

TEST_F(ElixirOffer, CountsDownToZeroAndThenTakesNoTap) {
  StartAtMainMenu();
  OfferUpgrade();
  // The readings fall between two changes of the number: about 0.4 s after the request it is 6, at
  // 1.4 s 5, at 5.4 s 1, and the last wait ends at 6.4 s with 0.
  for (const char* shown : {"6", "5", "4", "3", "2", "1"}) {
    EXPECT_EQ(Clock(), shown);
    EXPECT_TRUE(IsOnScreen() && !Elixir::UsedOrExpired);
    game->Seconds(1);
  }
  EXPECT_EQ(Clock(), "0");
  ExpectEndedUntaken();
  ExpectInStepWithServer();
}

TEST_F(ElixirOffer, AnUnlockReplacesAnotherKindButOnlyRebindsAnUnlock) {
  StartAtMainMenu();
  AnswerUseWith("true");
  MDomainCache::player->takeMoney(-500, "diamond");
  const int diamonds = MDomainCache::player->getDiamond();
  OfferUpgrade();
  OfferUnlock();
  EXPECT_EQ(game->TextOf("ElixirOffer/bg/title"), "Unlock Tournament");
  game->Seconds(1);
  OfferUnlock("element_yellow_1");
  // The unlock has run for 0.4 + 1 + 0.4 = 1.8 s here. Had the second request started the clock
  // anew, only 0.4 s would be gone and the number would be higher.
  EXPECT_EQ(Clock(), "2");

  game->Tap("UseDiamonds");
  game->Frames(2);
  EXPECT_EQ(MDomainCache::player->getDiamond(), diamonds - 15);
  EXPECT_EQ(reported["elixirId"].AsString(), "el_diamond_41");
  EXPECT_EQ(reported["parrams"].AsString(), "element_yellow_1-yellow");
}

TEST_F(ElixirOffer, AnUnlockWithoutTheDiamondsLeadsToTheShop) {
  StartAtMainMenu();
  MDomainCache::player->takeMoney(MDomainCache::player->getDiamond(), "diamond");
  OfferUnlock();
  game->Tap("UseDiamonds");
  game->UntilTrue(
      "the shop is in view", [] { return MCamera::Main()->GetPosition().x == kShopPageX; }, 5);
  ExpectEndedUntaken();
  EXPECT_EQ(asker->uses, 0);
}

TEST_F(ElixirOffer, AStockThatRanOutMeanwhileEndsItUntaken) {
  StartAtMainMenu();
  OfferUpgrade();
  // Emptied only after the offer has come, so the shortage is met at the tap.
  MDomainCache::myElixirs->find("el_stock_43")->setCount(0);
  game->Tap("DrinkElixir");
  ExpectEndedUntaken();
  EXPECT_EQ(asker->uses, 0);
  EXPECT_EQ(RequestsTo("elixir/activate"), 0);
}

TEST_F(ElixirOffer, GoesWithTheViewThatAskedForIt) {
  StartAtMainMenu();
  OfferUpgrade();
  // ExpectEndedUntaken waits 0.4 s, far less than the clock's six seconds, so the end comes from
  // the absent asker and not from the time. The second offer finds the asker absent from the
  // start.
  asker->destroyed = true;
  ExpectEndedUntaken();
  OfferUpgrade();
  EXPECT_FALSE(IsOnScreen());
  ExpectInStepWithServer();
}

TEST_F(ElixirOffer, EndsWhenAReloadStopsIt) {
  StartAtMainMenu();
  OfferUnlock();
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  ExpectEndedUntaken();
  OfferUnlock();
  EXPECT_TRUE(IsOnScreen());
  ExpectInStepWithServer();
}

TEST_F(ElixirOffer, CannotBeTakenDuringAReload) {
  StartAtMainMenu();
  OfferUnlock();
  // Slow answers keep the reload under way while the tap lands.
  game->Network().latency = 30;
  SStaticObjects::Instance().Reconnect->ReloadApp();
  game->Tap("WatchAd");
  UntilReloaded();
  EXPECT_EQ(RequestsTo("elixir/activate"), 0);
  ExpectEndedUntaken();
}

TEST_F(ElixirOffer, ALateAnswerLeavesTheNextOfferAlone) {
  StartAtMainMenu();
  AnswerUseWith(R"({"id": "7_gold", "type": "gold"})");
  // The delay outlasts the change to the unlock, so the upgrade's prize comes while another offer
  // is up. It must still reach the asker.
  game->Network().latency = 40;
  OfferUpgrade();
  game->Tap("DrinkElixir");
  OfferUnlock();
  game->Seconds(1);
  EXPECT_EQ(asker->results.size(), 1);
  EXPECT_TRUE(IsOnScreen());
}

TEST_F(ElixirOffer, ARerollChangesTheRowAndIsOfferedAgain) {
  StartAtMainMenu();
  AnswerUseWith(R"({"id": "leaf", "type": "leaf", "count": 30})");
  const Ref<Chest> chest = OfferReroll();
  Shot("offer_reroll");
  game->Tap("DrinkElixir");
  game->Seconds(0.7f);
  EXPECT_EQ(reported["parrams"].AsString(), "7_silver-1");
  ASSERT_EQ(asker->results.size(), 1);
  EXPECT_EQ(asker->results[0], chest->getSlot(1));
  EXPECT_EQ(chest->getSlot(1)->getType(), "leaf");
  EXPECT_EQ(MDomainCache::allElixirs->findSet("Reroll Slot")->getCountOf(), "x1");
  // Nothing here asks a second time: the next offer follows from the reroll itself.
  EXPECT_TRUE(IsOnScreen() && PElixirOffer::Instance().IsTimerRunning());
}

TEST_F(ElixirOffer, AnAnswerWithoutAPrizeKeepsTheOldOneAndReloads) {
  StartAtMainMenu();
  AnswerUseWith("null", "Nothing doing");
  // Run for a reroll and then for an upgrade. Both share one asker, so its results must stay empty
  // throughout.
  const auto expectRefusal = [&] {
    game->Tap("DrinkElixir");
    game->UntilTrue(
        "the message shows", [&] { return game->Shows("Nothing doing"); }, 1);
    UntilReloaded();
    game->Seconds(0.5f);
    EXPECT_FALSE(IsOnScreen());
    EXPECT_THAT(asker->results, testing::IsEmpty());
  };
  const Ref<Chest> chest = OfferReroll();
  expectRefusal();
  EXPECT_EQ(chest->getSlot(1)->getType(), "rock");
  OfferUpgrade();
  expectRefusal();
  ExpectInStepWithServer();
}

TEST_F(ElixirOffer, TheUnlockStandsWholeOnTheMainPage) {
  StartAtMainMenu();
  OfferUnlock();
  EXPECT_GE(Panel().min.y, -0.5f);
}

TEST_F(ElixirOffer, NonePeeksIntoATallScreenOnceItHasGone) {
  setenv("QUILLMAR_SIZE", "540x1170", 1);
  StartAtMainMenu();
  const std::function<void()> offers[] = {[&] { OfferUnlock(); }, [&] { OfferUpgrade(); }, [&] { OfferReroll(); }};
  for (const auto& offer : offers) {
    offer();
    EXPECT_GT(Panel().max.y, 0);
    // With the 0.4 s of Make this is 6.9 s, past the clock's end. The panel's upper edge must then
    // lie at or under the screen's lower edge, which is 0.
    game->Seconds(6.5f);
    EXPECT_LE(Panel().max.y, 0);
  }
}

}  // namespace
