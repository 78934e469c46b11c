// Every offer that a tournament makes, paid in every way, through taps alone.
#include <gmock/gmock.h>

#include "chests/model/my_chests.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/services/local_services.h"
#include "play/tournament_test.h"
#include "progression/model/tournament.h"
#include "shop/elixirs/elixir_offer.h"
#include "shop/model/elixir.h"

namespace {

constexpr const char* kDrink = "DrinkElixir";
constexpr const char* kWatch = "WatchAd";
constexpr const char* kUse = "UseDiamonds";

/// Of the red belt. Its bouts end with the first point; its round has three, pays a silver chest and then closes it.
constexpr const char* kFlash = "flash_red_1";

// Plays a real tournament up to an offer: Start prepares the account, a bout decides which offer
// comes, UntilOffered waits for it, and Pay takes it and checks the charge. An ASSERT that fails
// in one of these helpers leaves only the helper, and the test runs on.
class ElixirScenario : public TournamentTest {
 protected:
  // Medals and wins are granted before Launch, so that the game finds them when it starts.
  void Start(const std::string& belt, const std::string& id, int earlierWins) {
    SignUp(belt, /*withBossRewards=*/true);
    GrantMedals(kAllMedals);
    GrantWins(id, earlierWins);
    Launch();
    UntilMainMenu();
  }

  void UntilOffered(const std::string& title) {
    // Exists comes first, so that Instance is not reached before there is an offer. The title
    // tells this offer from an earlier one of another kind.
    game->UntilTrue(title + " is offered", [&] {
      return PElixirOffer::Exists() && PElixirOffer::Instance().IsTimerRunning() &&
             game->TextOf("ElixirOffer/bg/title") == title;
    });
    game->Seconds(0.5f);
  }

  /// The stock loses one, or the diamonds the price, and nothing else is charged.
  void Pay(const std::string& button, const std::string& stockId, int price) {
    // `price` counts only for the diamonds button; a drink costs one of the stock, and an advert
    // costs neither. Each way must send exactly one report. The counts are taken before the tap,
    // since only the differences are checked.
    const Ref<Elixir> stock = MDomainCache::myElixirs->find(stockId);
    const int count = stock->getCount();
    const int diamonds = MDomainCache::player->getDiamond();
    const int reports = RequestsTo("elixir/activate");
    game->Tap(button);
    game->Seconds(0.5f);
    EXPECT_EQ(count - stock->getCount(), button == kDrink ? 1 : 0);
    EXPECT_EQ(diamonds - MDomainCache::player->getDiamond(), button == kUse ? price : 0);
    EXPECT_EQ(RequestsTo("elixir/activate"), reports + 1);
    EXPECT_GT(game->CenterOf(button).y, game->CenterOf("ElixirOffer").y * 2) << "the offer is still on the screen";
  }

  void LoseWithProgress() {
    Start("red", kFlash, 1);
    Fight(kFlash);
    ASSERT_FALSE(Fighter().Play(Aim::Lose));
    UntilOffered("Lose Elixir");
  }

  void WinChest(const std::string& belt, const std::string& id) {
    // Two wins are there already, so this bout is the third, which ends the round and pays the
    // chest.
    Start(belt, id, 2);
    Fight(id);
    ASSERT_TRUE(Fighter().Play(Aim::Win));
    UntilOffered("Upgrade Chest");
  }

  /// The won silver chest has become a better one, for the client as for the server.
  void ExpectUpgraded() {
    game->Seconds(1);
    Shot("upgraded");
    LeaveEndScreen();
    // Holds only while the account has no other silver chest.
    EXPECT_THAT(MDomainCache::myChests->ToJson().Dump(), testing::Not(testing::HasSubstr(R"("type":"silver")")));
    ExpectInStepWithServer();
  }

  static int Particles() {
    const Player& player = *MDomainCache::player;
    return player.getSpark() + player.getDrop() + player.getLeaf() + player.getRock();
  }
};

class ElixirPurchase : public ElixirScenario, public testing::WithParamInterface<const char*> {};

// The button names double as the names of the cases, which may have only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Paid, ElixirPurchase, testing::Values(kDrink, kWatch, kUse),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(ElixirPurchase, ARetryKeepsTheProgress) {
  LoseWithProgress();
  Shot("offer_retry");
  Pay(GetParam(), "el_stock_42", 3);
  Shot("after_retry");
  EXPECT_FALSE(game->Find("EndScreen"));
  game->Tap("AfterRetryOffer/bg/World");
  UntilMainMenu();
  // Without the retry a loss takes the progress back to 0, as the test of the unfinished advert
  // shows.
  EXPECT_EQ(Find(kFlash)->getProgress(), 1);
  ExpectInStepWithServer();
}

TEST_P(ElixirPurchase, TheWonParticlesAreDoubled) {
  Start("red", kFlash, 0);
  const int before = Particles();
  Fight(kFlash);
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  UntilOffered("Bonus Elixir");
  Shot("offer_double");
  // The win is already credited when the offer shows, so this is the single prize: if 5 particles
  // were won, the total must end 10 above `before`.
  const int won = Particles() - before;
  ASSERT_GT(won, 0);
  Pay(GetParam(), "el_stock_11", 2);
  Shot("doubled");
  EXPECT_EQ(Particles() - before, 2 * won);
  LeaveEndScreen();
  ExpectInStepWithServer();
}

TEST_P(ElixirPurchase, AClosedTournamentOpensAtOnce) {
  // Three wins complete the round and close the tournament. The check of isTempLocked before
  // paying makes sure that there is a lock to open.
  Start("red", kFlash, 3);
  game->Tap("Sudden Strike/storyAction");
  UntilOffered("Unlock Tournament");
  Shot("offer_unlock");
  ASSERT_TRUE(Find(kFlash)->isTempLocked());
  Pay(GetParam(), "el_stock_41", 15);
  Shot("unlocked");
  EXPECT_FALSE(Find(kFlash)->isLocked());
  EXPECT_FALSE(game->Find("Sudden Strike/state"));
  EXPECT_THAT(server.Get("tournament/getmy/" + account.id).Dump(),
              testing::Not(testing::HasSubstr(R"("locked":true)")));
  ExpectInStepWithServer();
}

TEST_F(ElixirScenario, AWonChestIsUpgradedFromStockButNeverForAnAdvert) {
  WinChest("red", kFlash);
  Shot("offer_upgrade");
  EXPECT_EQ(game->TextOf("UseDiamonds/middleRoot/button/text"), "Use");
  // Neither tap may end the offer. The diamonds button shows no price here, whereas on the purple
  // belt it reads "Use 400".
  game->Tap(kWatch);
  game->Tap(kUse);
  EXPECT_TRUE(PElixirOffer::Instance().IsTimerRunning());
  Pay(kDrink, "el_stock_43", 400);
  ExpectUpgraded();
}

TEST_F(ElixirScenario, AWonChestIsUpgradedForDiamonds) {
  WinChest("purple", "flash_purple_1");
  Shot("offer_upgrade_diamonds");
  EXPECT_EQ(game->TextOf("UseDiamonds/middleRoot/button/text"), "Use 400");
  Pay(kUse, "el_stock_43", 400);
  ExpectUpgraded();
}

class UnfinishedAdvert : public ElixirScenario, public testing::WithParamInterface<host::AdvertResult> {};

INSTANTIATE_TEST_SUITE_P(SkippedOrFailed, UnfinishedAdvert,
                         testing::Values(host::AdvertResult::Skipped, host::AdvertResult::Failed));

TEST_P(UnfinishedAdvert, LeadsToTheLoseScreenAndIsNotMadeUpForByALaterOne) {
  LoseWithProgress();
  game->Services().outcomes.adverts = GetParam();
  game->Tap(kWatch);
  FightOn();
  EXPECT_EQ(RequestsTo("elixir/activate"), 0);
  EXPECT_EQ(Find(kFlash)->getProgress(), 0);

  game->Services().outcomes.adverts = host::AdvertResult::Finished;
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  // The progress is back at 0, so this win does not end the round, and the bonus comes instead of
  // the chest upgrade. Pay then expects one new report, with none added for the advert that was
  // not finished.
  UntilOffered("Bonus Elixir");
  Pay(kWatch, "el_stock_11", 2);
  LeaveEndScreen();
  ExpectInStepWithServer();
}

}  // namespace
