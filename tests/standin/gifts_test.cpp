// Opening a pending gift, over REST and over both socket transports.
#include "catalog/content.h"
#include "server/api.h"
#include "server/sockets.h"
#include "standin_test.h"

namespace {

class Gifts : public StandinTest {
 protected:
  Gifts() { CreatePlayer(); }

  void AwardMedal() const { server.Post("debug/addbadge", Fields{{"id", id}, {"badge", "honour_regional"}}); }
};

// The gift is paid as it comes, and opening it takes it from the list without paying it again.
TEST_F(Gifts, AreTakenOnceAndPaidOnce) {
  const int diamonds = Balance("diamond");
  AwardMedal();
  ASSERT_THAT(Texts(Items(My("gift"))), testing::ElementsAre("diamond"));

  const Json opened = Act("gift/use", {{"itemId", "diamond"}});
  EXPECT_EQ(opened["parram"]["id"], Json("diamond"));
  EXPECT_EQ(opened["parram"]["count"], Json(15));
  EXPECT_TRUE(Items(My("gift")).empty());
  // A second opening is taken for a resend of the first, and gets its answer.
  EXPECT_EQ(Act("gift/use", {{"itemId", "diamond"}}), opened);
  EXPECT_THAT(Act("gift/use", {{"itemId", "key"}}), IsRefusal("There is no gift key"));
  EXPECT_EQ(Balance("diamond"), diamonds + 15);
}

TEST(GiftsOverSockets, AreOpenedByTheirLines) {
  const TempFolder folder;
  const standin::Content content = standin::LoadContent(standin::ContentFolder());
  standin::Api api(content, folder.Path() + "/accounts.db", 1, 1'800'000'000);
  const auto post = [&](const std::string& operation, const Json& body) {
    return Json::Parse(api.Answer({"POST", "/QuillmarRest/webapi/" + operation, body.Dump(), [] { return true; }}));
  };
  const std::string player = post("player/create", Newcomer("Newcomer"))["parram"]["id"].AsString();
  for (int medal = 0; medal < 2; ++medal) {
    post("debug/addbadge", Fields{{"id", player}, {"badge", medal == 0 ? "honour_regional" : "honour_world"}});
  }

  // The same line goes over either transport.
  const Json first = Json::Parse(standin::AnswerLine(api, "OPENGIFT;reward;" + player + ";diamond"));
  EXPECT_EQ(first["name"], Json("OPENGIFT"));
  EXPECT_EQ(first["parram"]["count"], Json(15));
  const Json second = Json::Parse(standin::AnswerLine(api, "OPENGIFT;reward;" + player + ";diamond"));
  EXPECT_EQ(second["parram"]["count"], Json(100));
  EXPECT_EQ(Json::Parse(standin::AnswerLine(api, "OPENGIFT;reward;" + player + ";diamond")), second);
  EXPECT_TRUE(Items(Json::Parse(standin::AnswerLine(api, "GETMYGIFTS;gifts;" + player))["parram"]).empty());
  EXPECT_THAT(Json::Parse(standin::AnswerLine(api, "OPENGIFT;reward;" + player + ";key")), IsRefusal("no gift"));
}

}  // namespace
