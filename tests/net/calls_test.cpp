/*
 * Follows server calls from sending to their end: resending, maintenance, refusals, failures
 * before the menus exist, and requests used more than once. The Carrier tests go over the wire to
 * a loopback server, once for each protocol; most of the others get a prepared answer through
 * AnswerWith(). Await() tells how a call ended, where Unfinished means that the caller heard
 * neither success nor failure. What the player would see is collected in screens, in order.
 */
#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "net/call_kit.h"
#include "net/calls/load_error_log.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "net/network_manager.h"
#include "net/socket/socket_api.h"
#include "net/wire_test.h"
#include "support/logged_errors.h"
#include "support/records/cards.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = LoopbackServer::Answer;

// Messages are recorded with their size and position, hence the tail.
constexpr const char* kFailureMessage = "ERROR AT GETTING MESSAGE (size 80 at 0, 0)";

// A call that wants a yes or no. Each of the three methods sends the same question through another
// interface of the server, and the base class has one of them run.
class Confirmation final : public AMServerCallBoolEvent {
 public:
  // The answer that counts as success: with false, a "parram" of false succeeds.
  explicit Confirmation(bool outcome = true) : AMServerCallBoolEvent(outcome) {}

 private:
  void CallRest() override { Confirm(ApiRest::enchantBlock()); }
  void CallServerOld() override { Confirm(ApiServerOld::enchantBlock()); }
  void CallServer() override { Confirm(ApiServer::enchantBlock()); }
};

// A call that wants a record, which it then offers through ServerResponse().
class MedalFetch final : public AmServerDependantCall {
  void CallRest() override { Fetch(ApiRest::addMedal()); }
  void CallServerOld() override { Fetch(ApiServerOld::addMedal()); }
  void CallServer() override { Fetch(ApiServer::addMedal()); }
};

class CarelessFetch final : public AmServerDependantCall {
  void CallRest() override {
    // Reads the record without looking whether there is one, so the answer "{}" makes the success
    // action throw.
    Send(ApiRest::addMedal(), [this](auto& request) { CallDone(nullptr, request.getParram()->getType()); });
  }
  void CallServerOld() override {}
  void CallServer() override {}
};

class Carrier : public WireTest {
 protected:
  void FailFirst(int failures) {
    respond = [this, failures](const auto&) {
      // With 3 failures, attempts 1 to 3 get status 500 and the fourth gets the yes.
      return ++attempts <= failures ? Answer{.status = 500} : Answer{.body = R"({"parram": true})"};
    };
  }

  // Atomic, so the count holds even if the server answers on a thread of its own.
  std::atomic<int> attempts = 0;
};

TEST_P(Carrier, ResendsThreeTimesUnseen) {
  FailFirst(3);
  EXPECT_EQ(Await<Confirmation>(), Ending::Succeeded);
  // The first attempt and three resends.
  EXPECT_EQ(attempts, 4);
  EXPECT_EQ(server.Requests().back().body, server.Requests().front().body);
  EXPECT_THAT(screens, IsEmpty());
}

TEST_P(Carrier, ReloadsAfterTheFourthFailureAndLeavesTheCallerToIt) {
  FailFirst(4);
  // The reload takes over, so the call reports nothing to its caller.
  EXPECT_EQ(Await<Confirmation>(), Ending::Unfinished);
  EXPECT_EQ(attempts, 4);
  EXPECT_THAT(screens, ElementsAre(kFailureMessage, "reload"));
}

TEST_P(Carrier, ShowsMaintenanceWithoutResending) {
  respond = [](const auto&) { return Answer{403, R"({"message": "Back at noon", "parram": false})"}; };
  EXPECT_EQ(Await<MedalFetch>(), Ending::Unfinished);
  // Status 403 means maintenance and is final: one request, and the answer's message is shown.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_THAT(screens, ElementsAre("maintenance: Back at noon"));
}

TEST_P(Carrier, ShowsARefusalAndReloads) {
  // The capitals are deliberate: the envelope's keys are found whatever their case.
  respond = [](const auto&) { return Answer{.body = R"({"Message": "Not enough rocks", "PARRAM": false})"}; };
  EXPECT_EQ(Await<Confirmation>(false), Ending::Succeeded);
  EXPECT_EQ(Await<Confirmation>(true), Ending::Failed);
  // Both calls got the same message, but it appears once: the first call expected the false, so
  // for it there was no refusal.
  EXPECT_THAT(screens, ElementsAre("Not enough rocks (size 50 at 0, 0)", "reload"));
}

TEST_P(Carrier, ReportsALoadErrorWithoutSemicolons) {
  EXPECT_EQ(Await<SERVER_LOAD_ERROR_LOG>("a;b;", true), Ending::Succeeded);
  // Each semicolon becomes a space, so "a;b;" arrives as "a b ".
  EXPECT_THAT(server.Requests().back().body, HasSubstr(R"("a b ")"));
}

INSTANTIATE_TEST_SUITE_P(Wire, Carrier, BothProtocols());

using Calls = NetTest;

TEST_F(Calls, AServerWithAnUntrustedCertificateHearsNothingAndTheLogSaysWhy) {
  const WithServer impostor(LoopbackServer::Protocol::Https);
  Config::Current().mainServerAddress.domain = fmt::format("localhost:{}", impostor.server.Port());
  // Without menus the call ends as failed after its attempts; with them it would stay unfinished
  // behind a reload.
  menusExist = false;
  const LoggedLines log;
  EXPECT_EQ(Await<Confirmation>(), Ending::Failed);
  // The handshake fails before anything of the request is sent, so the server has none to list.
  EXPECT_THAT(impostor.server.Requests(), IsEmpty());
  EXPECT_THAT(log.Lines(), Contains(AllOf(HasSubstr("https://localhost:"), HasSubstr("4 attempts"),
                                          HasSubstr("SSL certificate problem: self-signed certificate"))));
}

TEST_F(Calls, BeforeTheMenusExistFailuresEndTheCallAndNothingReloads) {
  menusExist = false;
  // Status 0 stands for no response at all, which is treated like a server error.
  AnswerWith("", 0);
  EXPECT_EQ(Await<MedalFetch>(), Ending::Failed);
  AnswerWith(R"({"message": "No", "parram": false})");
  EXPECT_EQ(Await<Confirmation>(), Ending::Failed);
  EXPECT_THAT(screens, ElementsAre(kFailureMessage, "No (size 50 at 0, 0)"));
}

TEST_F(Calls, WithNoServerChosenARequestFails) {
  Config::Current().localhost = true;
  menusExist = false;
  // Makes sure that the setting above really leaves no server, so the failure below has that
  // cause.
  ASSERT_FALSE(NetworkManager::Instance().Server());
  const LoggedLines log;
  EXPECT_EQ(Await<Confirmation>(), Ending::Failed);
  EXPECT_THAT(log.Lines(), Contains(AllOf(HasSubstr("Gave up on ability/block/enchant"), HasSubstr("No address"))));
}

TEST_F(Calls, AnAnswerWithoutAnEnvelopeIsARefusalWithoutAMessage) {
  for (const char* body : {"", "<html>", "[]", "null", R"({"parram": tr)"}) {
    screens.clear();
    AnswerWith(body, 304);
    // Even a call that expects false fails: a missing "parram" is not taken for a no. Status 304
    // is not resent, so each body ends in one reload.
    EXPECT_EQ(Await<Confirmation>(false), Ending::Failed) << body;
    EXPECT_THAT(screens, ElementsAre("reload"));
  }
}

TEST_F(Calls, AFetchHandsOverTheRecordOrIsRefused) {
  AnswerWith(R"({"message": "Here", "parram": {"id": "valute", "type": "medal", "count": 3}})");
  const auto fetch = New<MedalFetch>();
  ASSERT_EQ(Await(fetch), Ending::Succeeded);
  // The record is read as the type the caller names; the envelope's message stays available beside
  // it.
  EXPECT_EQ(fetch->ServerResponse().To<Reward>()->getCount(), 3);
  EXPECT_EQ(fetch->Message(), "Here");

  AnswerWith(R"({"message": "None left", "parram": false})");
  EXPECT_EQ(Await<MedalFetch>(), Ending::Failed);
  EXPECT_THAT(screens, ElementsAre("None left (size 50 at 0, 0)", "reload"));
}

TEST_F(Calls, TheCountrysRankingsAreAskedForByTheCachedPlayersCountry) {
  MDomainCache::player = MakePlayer(R"({"countryName": "Sri Lanka"})");
  AnswerWith(R"({"parram": {"collection": []}})");
  EXPECT_EQ(Await<SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS>(), Ending::Succeeded);
  EXPECT_EQ(Await<SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY>(), Ending::Succeeded);
  // The country is read when a call is made, so the third request names the new one. The space in
  // "Sri Lanka" is escaped in the url.
  MDomainCache::player->changeCountry("Peru");
  EXPECT_EQ(Await<SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY>(), Ending::Succeeded);
  EXPECT_THAT(intercepted, ElementsAre(testing::EndsWith("/top10playersInSri%20Lanka_Global"),
                                       testing::EndsWith("/top10playersWeeklyInSri%20Lanka_Global"),
                                       testing::EndsWith("/lastweekbycountry/Peru")));
}

TEST_F(Calls, ASuccessActionThatThrowsLeavesNobodyWaiting) {
  const LoggedErrors errors;
  AnswerWith("{}");
  // The exception becomes a failed ending and one logged error, and does not reach the frame loop.
  EXPECT_EQ(Await<CarelessFetch>(), Ending::Failed);
  EXPECT_EQ(errors.Messages().size(), 1u);
}

TEST_F(Calls, ACallThatNobodyHoldsLivesUntilItsAnswerAndNoLonger) {
  AnswerWith(R"({"parram": false})");
  auto call = New<Confirmation>();
  const WeakRef<Confirmation> watched = call;
  // The temporary is the last holder and is gone after this statement, so from here the call must
  // be kept alive by its own pending request.
  std::exchange(call, nullptr)->Execute();
  EXPECT_TRUE(watched);
  Frames(2);
  EXPECT_THAT(screens, ElementsAre("reload"));
  EXPECT_FALSE(watched);
}

TEST_F(Calls, SwitchedOffOnlyThoseWithAResultAreSent) {
  Config::Current().callServer = false;
  AnswerWith("{}");
  // A yes-or-no call succeeds unsent. A fetch can't invent its record, so it is sent all the same.
  EXPECT_EQ(Await<Confirmation>(), Ending::Succeeded);
  EXPECT_THAT(intercepted, IsEmpty());
  Await<MedalFetch>();
  EXPECT_EQ(intercepted.size(), 1u);
}

TEST_F(Calls, ARequestCanBeSentAgainAfterItHasEnded) {
  const auto request = ApiRest::ping();
  AnswerWith(R"({"message": "Closed"})", 403);
  // The third action receives the maintenance answer, which has a message but no "parram".
  request->SendRequst(nullptr, nullptr, [](auto& answered) { EXPECT_EQ(answered.getMessage(), "Closed"); });
  Frames(2);

  AnswerWith("", 500);
  request->SendRequst(nullptr);
  Frames(kPatienceFrames);
  // One request for the 403 and four for the 500, which is resent three times.
  EXPECT_EQ(intercepted.size(), 5u);

  bool parram = false;
  AnswerWith(R"({"parram": true})");
  // The earlier endings leave nothing behind that would keep the same request from succeeding now.
  request->SendRequst([&](auto& answered) { parram = answered.getParram(); });
  Frames(2);
  EXPECT_TRUE(parram);
}

// The text is the last answer's, from its end until the next attempt's answer comes, a resent one's included.
TEST_F(Calls, ARequestGivesTheTextOfItsLastAnswer) {
  const auto request = ApiRest::ping();
  const std::string first = R"({"parram": true, "message": "first"})";
  AnswerWith(first);
  request->SendRequst([](auto&) {});
  Frames(2);
  EXPECT_EQ(request->getJson(), first);

  const std::string second = R"({"parram": true, "message": "second"})";
  AnswerWith(second);
  request->SendRequst([](auto&) {});
  // Sending alone does not clear the text; it changes when the second answer arrives.
  EXPECT_EQ(request->getJson(), first);
  Frames(2);
  EXPECT_EQ(request->getJson(), second);

  AnswerWith("refused", 500);
  request->SendRequst(nullptr);
  Frames(kPatienceFrames);
  // The text of a failed answer is kept too, here that of the last of four attempts.
  EXPECT_EQ(request->getJson(), "refused");
}

TEST(Requests, TellTheirProgressOnceTheLengthIsKnown) {
  // Takes a transfer and never finishes it, so the test can set the byte counts itself.
  struct StalledTransport final : host::HttpTransport {
    void Begin(Ref<host::HttpTransfer> begun) override { transfer = std::move(begun); }
    std::vector<Ref<host::HttpTransfer>> TakeFinished() override { return {}; }

    Ref<host::HttpTransfer> transfer;
  };
  auto transport = std::make_unique<StalledTransport>();
  // Refers into the transport on the heap, which stays where it is when its ownership moves to the
  // engine below; the engine must outlive its use.
  const Ref<host::HttpTransfer>& transfer = transport->transfer;
  host::Engine engine({}, std::move(transport));
  const auto request = ApiRest::ping();
  EXPECT_EQ(request->GetProgress(), 0);

  request->SendRequst(nullptr);
  // The transfer is there only after a frame has run.
  engine.RunFrame();
  transfer->downloadedBytes = 2;
  EXPECT_EQ(request->GetProgress(), 0);
  transfer->expectedBytes = 3;
  // 2 of 3 bytes are 66.7 percent, cut down to a whole number. While the length is unknown the
  // progress stays 0.
  EXPECT_EQ(request->GetProgress(), 66);
}

}  // namespace
