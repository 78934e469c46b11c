// The calls that confirm the shop's purchases: where each kind and price is sent, and what is said.
#include <gmock/gmock.h>

#include "chests/model/reward.h"
#include "domain/constants/valute.h"
#include "net/calls/shop_calls.h"
#include "shop/model/shop_reward.h"
#include "support/net_test.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Every request is answered by the intercept and recorded in sent, so the tests can compare the
// exact path and body. The reply is always a success that also carries a message.
class ShopCalls : public NetTest {
 protected:
  // The player's id is set before any call is made, since the expected bodies all open with
  // "playerId":"p1".
  ShopCalls() {
    MPlayerPrefs::Instance().SetPlayerID("p1");
    network.intercept = [this](const host::HttpRequest& request) {
      sent.push_back(request);
      return host::HttpResponse{.status = 200, .body = R"({"message": "Not for you", "parram": true})"};
    };
  }

  // Each sale costs 120 of the given valute. The amount appears in none of the expected bodies:
  // only the item's id and, for particles, the valute's name are sent.
  static Ref<ShopReward> OnSale(const std::string& rewardJson, const std::string& valute) {
    return New<ShopReward>(FromJson<Ref<Reward>>(Json::Parse(rewardJson)), New<Valute>(120, valute), 0, true);
  }

  std::vector<host::HttpRequest> sent;
};

// Both "diamond" and "DIAMONDS" lead to the plain buy path. With leaf, spark or drop the path ends
// in buywithparticles, and the body names the valute.
TEST_F(ShopCalls, SendEachKindToItsPathForDiamondsOrParticles) {
  struct Case {
    const char* reward;
    const char* valute;
    const char* path;
    const char* body;
  };
  for (const Case& sale : {
           Case{R"({"id": "sk_1", "name": "item", "type": "skin"})", "leaf", "/skin/buywithparticles",
                R"({"playerId":"p1","id":"sk_1","particles":"leaf"})"},
           Case{R"({"id": "sk_1", "name": "item", "type": "skin"})", "diamond", "/skin/buy",
                R"({"playerId":"p1","id":"sk_1"})"},
           Case{R"({"id": "ch_2", "name": "item", "type": "character"})", "spark", "/character/buywithparticles",
                R"({"playerId":"p1","id":"ch_2","particles":"spark"})"},
           Case{R"({"id": "el_3", "name": "item", "type": "elixir"})", "DIAMONDS", "/elixir/buy",
                R"({"playerId":"p1","id":"el_3"})"},
           Case{R"({"id": "ab_4", "name": "item", "type": "abilitybase"})", "drop", "/ability/buywithparticles",
                R"({"playerId":"p1","id":"ab_4","particles":"drop"})"},
       }) {
    SCOPED_TRACE(sale.path);
    // The cases share one recorder, so without this the second case would find two requests and
    // fail the size check.
    sent.clear();
    EXPECT_EQ(Await<SERVER_EVENT_SHOP_BUY_ITEM>(OnSale(sale.reward, sale.valute), true), Ending::Succeeded);
    // This stops the test on a wrong count, because sent[0] is read next.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].url, EndsWith(sale.path));
    EXPECT_EQ(sent[0].body, sale.body);
  }
  // The reply's "Not for you" must not reach the player when the purchase succeeded.
  EXPECT_THAT(screens, IsEmpty());
}

// A kind that the shop has no request for would leave the purchase waiting for good.
TEST_F(ShopCalls, RefuseAKindThatHasNoRequest) {
  // The call has to end as Failed without sending anything. The player is then told so, and a
  // reload follows.
  EXPECT_EQ(
      Await<SERVER_EVENT_SHOP_BUY_ITEM>(OnSale(R"({"id": "spark", "type": "spark", "count": 5})", "diamond"), true),
      Ending::Failed);
  EXPECT_THAT(sent, IsEmpty());
  EXPECT_THAT(screens, ElementsAre(testing::StartsWith("This cannot be bought"), "reload"));
}

TEST_F(ShopCalls, SendABundleWithItsPlaceAndTheBelt) {
  EXPECT_EQ(Await<SERVER_EVENT_BUY_PARTICLE_BUNDLE>(std::string("orange"), 0), Ending::Succeeded);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_THAT(sent[0].url, EndsWith("/shop/buyparticlebundle"));
  EXPECT_EQ(sent[0].body, R"({"playerId":"p1","belt":"orange","index":0})");
}

}  // namespace
