// The shop's purchases and redeem codes, as the game sends them.

#include <gmock/gmock.h>

#include "records/json.h"
#include "rules/rewards.h"
#include "rules/shop.h"
#include "server/api.h"
#include "support/temp_folder.h"

namespace standin {
namespace {

// The message is looked at only if the answer is false, since a successful one need not have any.
MATCHER_P(Refused, words, "") {
  return arg["parram"] == false && arg["message"].template get<std::string>().find(words) != std::string::npos;
}

Json WithId(const Json& records, const std::string& id) {
  for (const Json& record : records) {
    if (record["id"] == id) return record;
  }
  // No match gives null. Asking it for a field gives null again, so a missing record fails the
  // comparison.
  return {};
}

std::vector<std::string> Texts(const Json& records) {
  std::vector<std::string> texts;
  for (const Json& record : records) texts.push_back(record["id"]);
  return texts;
}

// Calls the API object directly, without a network. The API and the store work on the same
// database file, which lets a test change an account behind the API's back. Fields are destroyed
// in reverse order, so both are gone before the folder is.
class ShopRules : public testing::Test {
 protected:
  // Creates the player while the id is still empty, then lifts the account to the orange belt with
  // enough of each currency for the purchases below.
  ShopRules() {
    id = Post("player/create", {{"name", "Buyer"},
                                {"idCharacter", "ch_32"},
                                {"countryName", "Serbia"},
                                {"platform", "ANDROID"}})["parram"]["id"];
    Change([&](Account& account) {
      account.belt = 2;
      Grant(World{content, now}, account, Rewards{{"diamond", 5000}, {"spark", 5000}, {"drop", 5000}, {"leaf", 5000}});
    });
  }

  /// `isAwaited` says, at each asking, whether the sender still waits for the answer.
  Json Post(
      const std::string& operation, Json body, std::function<bool()> isAwaited = [] { return true; }) {
    // The request that creates the player has no id to send yet. Later ones get it added here, so
    // the tests leave it out.
    if (!id.empty()) body["playerId"] = id;
    return Json::parse(api->Answer({"POST", kBase + operation, body.dump(), std::move(isAwaited)}));
  }
  Json My(const std::string& what) {
    return Json::parse(api->Answer({"GET", kBase + what + "/getmy/" + id, "", [] { return true; }}))["parram"];
  }
  int Balance(const std::string& key) { return My("player")[key]; }
  // Loads, edits and saves the account without a request, so no game rule is applied to the edit.
  void Change(const std::function<void(Account&)>& change) {
    Account account = store.Find(id).value();
    change(account);
    store.Save(account);
  }
  Json Items() { return My("shop")["items"]["items"]; }
  /// The first daily item after the free chest that is, or is not, priced in diamonds.
  Json ItemPricedIn(bool diamonds) {
    for (const Json& item : Items()) {
      if (item["id"] == kFreeShopChest) continue;
      if ((item["price"]["valute"] == "diamond") == diamonds) return item;
    }
    // Null when the day has no such item, which the caller has to check.
    return {};
  }
  // Gives the first part of the purchase path. Both kinds of ability card are sold under
  // "ability", and other types under their own name.
  static std::string KindOf(const Json& item) {
    const std::string type = item["reward"]["type"];
    return type == "abilitycard" || type == "abilitybase" ? "ability" : type;
  }

  const std::string kBase = "/QuillmarRest/webapi/";
  const Content content = LoadContent(ContentFolder());
  // The time that an Api is built with. A test that moves it on also builds a new one.
  Time now = 1'800'000'000;
  TempFolder folder;
  const std::string file = folder.Path() + "/accounts.db";
  // Tests replace this object to act out a later start of the server. The accounts stay, since
  // they are in the file.
  std::unique_ptr<Api> api = std::make_unique<Api>(content, file, 1, now);
  Store store{file};
  std::string id;
};

TEST_F(ShopRules, SellsEachDailyItemOnceAtItsPriceAndInItsCurrency) {
  const Json items = Items();
  ASSERT_EQ(items.size(), 6u);
  for (const Json& item : items) {
    const std::string currency = item["price"]["valute"];
    EXPECT_THAT(currency, testing::AnyOf("diamond", "spark", "drop", "leaf"));
  }
  // The two kinds of price use different operations, and the one for particles also has to name
  // the currency.
  for (const bool diamonds : {false, true}) {
    const Json item = ItemPricedIn(diamonds);
    ASSERT_FALSE(item.is_null());
    const std::string currency = item["price"]["valute"];
    const std::string path = KindOf(item) + (diamonds ? "/buy" : "/buywithparticles");
    const Json body = diamonds ? Json{{"id", item["id"]}} : Json{{"id", item["id"]}, {"particles", currency}};
    if (!diamonds) {
      // Offers a particle that is not the item's own: leaf where spark is asked, otherwise spark.
      EXPECT_THAT(Post(path, {{"id", item["id"]}, {"particles", currency == "spark" ? "leaf" : "spark"}}),
                  Refused("costs"));
    }
    const int before = Balance(currency);
    EXPECT_EQ(Post(path, body)["parram"], true);
    EXPECT_EQ(before - Balance(currency), item["price"]["price"].get<double>());
    EXPECT_EQ(WithId(Items(), item["id"])["locked"], true);
    // An equal request sent soon afterwards gets the first answer again, as the test of the lost
    // answer below shows. After 61 seconds it is a new purchase, and the item is already sold.
    now += 61;
    api = std::make_unique<Api>(content, file, 1, now);
    EXPECT_THAT(Post(path, body), Refused("already"));
  }
  EXPECT_THAT(Post("skin/buy", {{"id", "sk_999"}}), Refused("does not sell"));
}

TEST_F(ShopRules, GivesTheFreeChestThenFilesEachBoughtChestOpen) {
  const int diamonds = Balance("diamond");
  const Json free = Post("chest/buy", {{"id", kFreeShopChest}})["parram"];
  EXPECT_EQ(free["type"], kFreeShopChest);
  // The free chest leaves the diamonds alone, so the same starting number serves for the bought
  // chest below.
  EXPECT_EQ(Balance("diamond"), diamonds);
  EXPECT_EQ(WithId(Items(), kFreeShopChest)["locked"], true);
  const Json section = My("shop")["chests"]["rewards"];
  ASSERT_FALSE(section.empty());
  // The shop's chests are asked for by the type of their reward.
  const Json bought = Post("chest/buy", {{"id", section[0]["reward"]["type"]}})["parram"];
  EXPECT_FALSE(bought["rewards"].empty());
  EXPECT_EQ(diamonds - Balance("diamond"), section[0]["price"]["price"].get<int>());
  EXPECT_THAT(Post("chest/buy", {{"id", "silver"}}), Refused("does not sell"));
}

TEST_F(ShopRules, APurchaseWhoseAnswerWasLostIsChargedOnce) {
  const Json section = My("shop")["chests"]["rewards"];
  const Json body = {{"id", section[0]["reward"]["type"]}};
  const int diamonds = Balance("diamond");
  int asked = 0;
  // True at the first asking and false from then on, so the purchase starts for a waiting player
  // and ends without one.
  Post("chest/buy", body, [&] { return asked++ == 0; });  // the game stopped waiting as the purchase went through
  // Gets the chest that was already paid for. A second charge would double the difference checked
  // below.
  const Json copy = Post("chest/buy", body);
  EXPECT_EQ(copy["parram"]["type"], body["id"]);
  EXPECT_EQ(diamonds - Balance("diamond"), section[0]["price"]["price"].get<int>());
  const int sparks = Balance("spark");
  // Starts the count again, or the next request would look abandoned from the beginning.
  asked = 0;
  Post("shop/buyparticlebundle", {{"belt", "orange"}, {"index", 0}}, [&] { return asked++ == 0; });
  Post("shop/buyparticlebundle", {{"belt", "orange"}, {"index", 0}});
  // One bundle holds 200 sparks, so a purchase that was applied twice would show 400.
  EXPECT_EQ(Balance("spark") - sparks, 200);
}

TEST_F(ShopRules, SellsBundlesOnlyAtThePlayersBelt) {
  const int leaves = Balance("leaf");
  EXPECT_EQ(Post("shop/buyparticlebundle", {{"belt", "orange"}, {"index", 0}})["parram"], true);
  EXPECT_EQ(Balance("leaf") - leaves, 200);
  // The belt in the request must be the player's own, which is orange here. Knowing the name of
  // another does not open its bundles.
  EXPECT_THAT(Post("shop/buyparticlebundle", {{"belt", "red"}, {"index", 1}}), Refused("not on the red"));
  EXPECT_THAT(Post("shop/buyparticlebundle", {{"belt", "orange"}, {"index", 3}}), Refused("no bundle"));
}

TEST_F(ShopRules, RedeemsAGrantedCodeOnceAndOwesItsChest) {
  const std::string code = "ABCD1234EFGH5678";
  // A code has 16 characters, and a shorter one cannot be granted.
  EXPECT_THAT(Post("debug/redeemcode", {{"code", "short"}, {"rewards", "diamond:5"}}), Refused("16"));
  Post("debug/redeemcode", {{"code", code}, {"rewards", "gold:1,diamond:50"}});
  const int diamonds = Balance("diamond");
  // An unknown code is not refused. It gives an empty collection, just as a used one does below.
  EXPECT_TRUE(Post("shop/redeemcode", {{"code", "ZZZZ1234EFGH5678"}})["parram"]["collection"].empty());
  // The rewards come back in the order in which they were granted.
  EXPECT_THAT(Texts(Post("shop/redeemcode", {{"code", code}})["parram"]["collection"]),
              testing::ElementsAre("gold", "diamond"));
  // Read before the chest is asked for, the player would be paid what it holds.
  EXPECT_EQ(Post("shop/redeemchest", {{"chestType", "gold"}})["parram"]["type"], "gold");
  EXPECT_EQ(Balance("diamond") - diamonds, 50) << "the currency is credited, the chest is owed";
  // Past the time in which a repeat gets the old answer, so the code and the chest are judged
  // anew.
  now += 61;
  api = std::make_unique<Api>(content, file, 1, now);
  EXPECT_TRUE(Post("shop/redeemcode", {{"code", code}})["parram"]["collection"].empty()) << "a code is used once";
  // The chest that was owed has been handed out, so a second request finds none.
  EXPECT_THAT(Post("shop/redeemchest", {{"chestType", "gold"}}), Refused("no"));
}

}  // namespace
}  // namespace standin
