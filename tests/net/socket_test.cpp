// Server calls over the two socket transports, against a peer that answers as each test says.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "chests/model/reward.h"
#include "host/core/scope_exit.h"
#include "host/net/mail.h"
#include "net/call_kit.h"
#include "net/calls/particle_purchase_calls.h"
#include "net/calls/preset_calls.h"
#include "net/network_manager.h"
#include "net/servers/server_connection.h"
#include "net/socket/line_connection.h"
#include "net/socket/server_send.h"
#include "net/socket/socket_api.h"
#include "server/tls.h"
#include "support/logged_errors.h"
#include "support/net_test.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

constexpr const char* kName = "game.test";
constexpr const char* kMedal = R"({"name": "ADDMEDAL", "message": "MESSAGE", "parram": {"id": "m", "type": "medal"}})";

class Confirmation final : public AMServerCallBoolEvent {
 public:
  Confirmation() : AMServerCallBoolEvent(true) {}

 private:
  void CallRest() override { Confirm(ApiRest::enchantBlock()); }
  void CallServerOld() override { Confirm(ApiServerOld::enchantBlock()); }
  void CallServer() override { Confirm(ApiServer::enchantBlock()); }
};

class MedalFetch final : public AmServerDependantCall {
  void CallRest() override { Fetch(ApiRest::addMedal()); }
  void CallServerOld() override { Fetch(ApiServerOld::addMedal()); }
  void CallServer() override { Fetch(ApiServer::addMedal()); }
};

/// What the peer writes for a request: raw text, whether it then closes the link, and how long it thinks first.
struct Reply {
  std::string text;
  bool close = false;
  int delayMs = 0;
};

/// Made before the game, which reads the settings once.
struct Peer {
  explicit Peer(bool lines) : credentials(standin::MakeCredentials(kName, "secret")) {
    const auto serveLines = [this](standin::TlsLink& link) {
      std::string line;
      if (!link.ReadLine(line, 10000)) return;
      Hear(line);
      while (link.ReadLine(line, 10000)) {
        const Reply reply = Record(line);
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        if (!link.Write(reply.text) || reply.close) return;
      }
      Hear("(closed)");
    };
    const auto serveExchange = [this](standin::TlsLink& link) {
      std::string length;
      if (!link.ReadLine(length, 10000)) return;
      Hear("length " + length);
      std::optional<std::string> text = link.ReadExactly(std::stoul(length), 10000);
      while (text) {
        const Reply reply = Record(*text);
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        for (const std::string& part : Parts(reply.text)) link.Write(part);
        if (reply.close) return;
        text = link.ReadSome(4096, 10000);
      }
    };
    listener = std::make_unique<standin::TlsListener>(credentials, 0,
                                                      lines ? std::function<void(standin::TlsLink&)>(serveLines)
                                                            : std::function<void(standin::TlsLink&)>(serveExchange));
  }

  /// A reply's parts go in writes of their own, split at "|".
  static std::vector<std::string> Parts(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find('|', start)) != std::string::npos; start = end + 1) {
      parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
  }

  void Hear(const std::string& received) {
    const std::lock_guard hold(lock);
    heard.push_back(received);
  }

  Reply Record(const std::string& received) {
    const std::lock_guard hold(lock);
    heard.push_back(received);
    if (replies.empty()) return {};
    Reply reply = replies.front();
    replies.pop_front();
    return reply;
  }

  std::vector<std::string> Heard() {
    const std::lock_guard hold(lock);
    return heard;
  }

  standin::Credentials credentials;
  std::mutex lock;
  std::deque<Reply> replies;
  std::vector<std::string> heard;
  std::unique_ptr<standin::TlsListener> listener;
};

class SocketTest : protected Peer, public NetTest {
 protected:
  explicit SocketTest(bool lines) : Peer(lines) {
    Config& config = Config::Current();
    config.serverType = lines ? SERVER_TYPES::SOCKET_OLD : SERVER_TYPES::SOCKET;
    config.UseLocalServer(1);
    config.socketPort = listener->Port();
    config.exchangeServerAddress = {"127.0.0.1", "::1", ""};
    config.exchangePort = listener->Port();
    config.socketServerName = kName;
    config.socketTrustRoot = folder.Write("ca.pem", credentials.caPem);
    config.socketCertificate = folder.Write("client.p12", credentials.clientPkcs12);
    config.socketCertificatePassword = "secret";
    config.socketAnswerSeconds = 1;
    MPlayerPrefs::Instance().SetPlayerID("p1");
    MPlayerPrefs::Instance().SetUsername("Kai");
  }

  ~SocketTest() override { NetworkManager::Instance().CloseAllLinks(); }

  /// As `Await`, but in real time, as a socket's answers come. `started` is for a call that has been executed.
  Ending AwaitReal(const Ref<ServerCall>& call, float seconds = 3, bool started = false) {
    Ending ending = Ending::Unfinished;
    const Routine waiter = MCoroutine::Instance().iStart(iAwaitReal(call, started, ending));
    const auto until = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    while (waiter.IsRunning() && Clock::now() < until) {
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    waiter.Stop();
    return ending;
  }

  void WaitReal(float seconds) {
    const auto until = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    while (Clock::now() < until) {
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  static Routine iAwaitReal(Ref<ServerCall> call, bool started, Ending& ending) {
    const ServerCall::Outcome outcome = started ? call->Finished() : call->Run();
    const bool succeeded = co_await outcome;
    ending = succeeded ? Ending::Succeeded : Ending::Failed;
  }

  TempFolder folder;
};

class LineProtocol : public SocketTest {
 protected:
  LineProtocol() : SocketTest(true) {}
};

TEST_F(LineProtocol, GreetsWithFieldsThatANameCannotAddTo) {
  MPlayerPrefs::Instance().SetUsername("Kai;GETMYPLAYER\nGETMYPLAYER");
  replies = {{"bool\n{\"name\": \"ENCHANTBLOCK\", \"parram\": true}\n"}};
  EXPECT_EQ(AwaitReal(New<Confirmation>()), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre("connect;p1;Kai GETMYPLAYER GETMYPLAYER;IPV4 SUCCESS", "ENCHANTBLOCK;bool;p1"));
}

TEST_F(LineProtocol, SendsAPresetSwitchAndAwaitsItsConfirmation) {
  replies = {{"bool\n{\"name\": \"CHANGEPRESET\", \"parram\": true}\n"}};
  EXPECT_EQ(AwaitReal(New<SERVER_EVENT_CHANGE_PRESET>("3", true)), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre(HasSubstr("connect;"), "CHANGEPRESET;bool;p1;3"));
}

// The currency line has no field for an advert, so a purchase that an advert paid goes over REST instead.
TEST_F(LineProtocol, BuysParticlesForDiamondsByLineAndForAnAdvertOverRest) {
  AnswerWith(R"({"name": "", "message": "", "parram": true})");
  replies = {{"bool\n{\"name\": \"BUYVALUTE\", \"parram\": true}\n"}};
  EXPECT_EQ(AwaitReal(New<SERVER_EVENT_BUY_PARTICLES>("spark", 3, false, true)), Ending::Succeeded);
  EXPECT_EQ(AwaitReal(New<SERVER_EVENT_BUY_PARTICLES>("spark", 3, true, true)), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre(HasSubstr("connect;"), "BUYVALUTE;bool;p1;spark;3"));
  EXPECT_THAT(intercepted, ElementsAre(HasSubstr("shop/buyvalute")));
}

TEST_F(LineProtocol, HandsTheAnswerToTheCall) {
  replies = {{std::string("reward\n") + kMedal + "\n"}};
  const auto call = New<MedalFetch>();
  EXPECT_EQ(AwaitReal(call), Ending::Succeeded);
  EXPECT_EQ(call->Message(), "MESSAGE");
  EXPECT_EQ(call->ServerResponse().To<Reward>()->getType(), "medal");
}

/// Each way of losing an answer ends the call as failed after the time limit, and the line is never sent again.
TEST_F(LineProtocol, GivesUpOnAnAnswerThatIsLost) {
  menusExist = false;
  const std::vector<Reply> losses = {
      {"", true},                                           // closed after the request
      {"challenges\n{\"name\": \"ADDMEDAL\"}\n"},           // a kind of answer that the client cannot read
      {"reward\n{\"name\": \"ADDMEDAL\", \"parram\": \n"},  // bad JSON
      {"reward\n", true},                                   // dropped in the middle of the answer
  };
  for (const Reply& loss : losses) {
    SCOPED_TRACE(loss.text);
    replies = {loss};
    const LoggedErrors expected;
    const auto before = Clock::now();
    EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
    EXPECT_GE(Clock::now() - before, std::chrono::milliseconds(900));
    const std::vector<std::string> heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "ADDMEDAL;reward;p1"), 1);
    NetworkManager::Instance().CloseAllLinks();
    const std::lock_guard hold(lock);
    this->heard.clear();
  }
}

// The time for an answer starts again with each answer that comes on the link: the last of many lines sent at once,
// as the start-up bundle's, is answered in turn however long the others take, as long as no one answer is late.
TEST_F(LineProtocol, AwaitsTheLastOfManyLinesWhileTheOthersAreAnswered) {
  const std::string answer = std::string("reward\n") + kMedal + "\n";
  replies = {{answer, false, 700}, {answer, false, 700}, {answer, false, 700}};
  const std::vector<Ref<MedalFetch>> calls = {New<MedalFetch>(), New<MedalFetch>(), New<MedalFetch>()};
  for (const auto& call : calls) call->Execute();
  for (const auto& call : calls) EXPECT_EQ(AwaitReal(call, 5, true), Ending::Succeeded);
}

// With the menus up, a lost answer says so and reloads the game, as a failed REST request does, in a smaller font.
TEST_F(LineProtocol, ReportsALostAnswerAndReloads) {
  replies = {{"", true}};
  const LoggedErrors expected;
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Unfinished);
  EXPECT_THAT(screens, ElementsAre("ERROR AT GETTING MESSAGE (size 50 at 0, 0)", "reload"));
}

// The first answer comes after its caller was stopped, as a reload stops it, and after the next request of that name
// was sent: the server answers a link's lines in their order, so it is the first request's, and the next gets its own.
TEST_F(LineProtocol, DropsAnAnswerThatItsWaiterStoppedWaitingFor) {
  const auto medal = [](const std::string& message) {
    return std::string("reward\n") + R"({"name": "ADDMEDAL", "message": ")" + message + R"(", "parram": {"id": "m"}})" +
           "\n";
  };
  replies = {{medal("first"), false, 400}, {medal("second"), false, 200}};
  New<MedalFetch>()->Execute();
  WaitReal(0.1f);
  MCoroutine::Instance().StopAll();
  const auto second = New<MedalFetch>();
  EXPECT_EQ(AwaitReal(second), Ending::Succeeded);
  EXPECT_EQ(second->Message(), "second");
}

// A line whose link ended unanswered fails alone: a newer line of the same name on a new link gets its own answer,
// whether it comes before the lost one's time runs out or after, when giving up closes only the lost one's link.
TEST_F(LineProtocol, AnswersEachLineOnlyFromItsOwnLink) {
  menusExist = false;
  Config::Current().socketAnswerSeconds = 2;
  for (const int delayMs : {0, 1500}) {
    SCOPED_TRACE(delayMs);
    {
      const std::lock_guard hold(lock);
      replies = {
          {"", true},
          {std::string("reward\n") + R"({"name": "ADDMEDAL", "message": "second", "parram": {"id": "m"}})" + "\n",
           false, delayMs}};
    }
    const LoggedErrors expected;
    Ending lost = Ending::Unfinished;
    const Routine first = MCoroutine::Instance().iStart(iAwaitReal(New<MedalFetch>(), false, lost));
    WaitReal(1);
    const auto second = New<MedalFetch>();
    EXPECT_EQ(AwaitReal(second, 4), Ending::Succeeded);
    EXPECT_EQ(second->Message(), "second");
    WaitReal(1.5f);
    EXPECT_EQ(lost, Ending::Failed);
    NetworkManager::Instance().CloseAllLinks();
  }
}

// A line that could not go out waits with the reconnect view, and its answer, once the view sends it again, goes to
// the caller that sent it first.
TEST_F(LineProtocol, AnswersALineHandedOverToItsFirstCaller) {
  std::vector<std::string> handed;
  NetHooks::handOverLine = [&handed](const std::string& line) { handed.push_back(line); };
  const ScopeExit unhook([] { NetHooks::handOverLine = nullptr; });
  replies = {{std::string("reward\n") + R"({"name": "ADDMEDAL", "message": "again", "parram": {"id": "m"}})" + "\n"}};
  engine.GetServices().outcomes.online = false;
  const auto call = New<MedalFetch>();
  call->Execute();
  ASSERT_THAT(handed, ElementsAre("ADDMEDAL;reward;p1"));
  engine.GetServices().outcomes.online = true;
  NetworkManager::Instance().Server()->SendStringAndGetResponse(handed.front(), true);
  EXPECT_EQ(AwaitReal(call, 3, true), Ending::Succeeded);
  EXPECT_EQ(call->Message(), "again");
}

// The reconnect view sends a line again once the network is back: one whose caller has been told since that it failed
// must not reach the server, which would act on it; one whose caller was only stopped, as a reload stops every caller,
// goes out all the same.
TEST_F(LineProtocol, SendsALineAgainOnlyIfItsCallerDidNotGiveUp) {
  menusExist = false;
  std::vector<std::string> handed;
  NetHooks::handOverLine = [&handed](const std::string& line) { handed.push_back(line); };
  const ScopeExit unhook([] { NetHooks::handOverLine = nullptr; });
  for (const bool gaveUp : {true, false}) {
    SCOPED_TRACE(gaveUp);
    handed.clear();
    {
      const std::lock_guard hold(lock);
      heard.clear();
      replies = {{std::string("reward\n") + kMedal + "\n"}};
    }
    engine.GetServices().outcomes.online = false;
    const LoggedErrors expected;
    const auto call = New<MedalFetch>();
    call->Execute();
    ASSERT_THAT(handed, ElementsAre("ADDMEDAL;reward;p1"));
    if (gaveUp) {
      EXPECT_EQ(AwaitReal(call, 3, true), Ending::Failed);
    } else {
      MCoroutine::Instance().StopAll();
    }
    engine.GetServices().outcomes.online = true;
    NetworkManager::Instance().Server()->SendStringAndGetResponse(handed.front(), true);
    WaitReal(0.5f);
    const std::vector<std::string> lines = Heard();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ADDMEDAL;reward;p1"), gaveUp ? 0 : 1);
    NetworkManager::Instance().CloseAllLinks();
  }
}

// A line given up on while handed over may never be sent again, as a reload can stop the view that would send it. A
// later caller's line of the same text, handed over in turn, is still sent when the view sends it.
TEST_F(LineProtocol, SendsAHandedOverLineAgainForItsCallerAfterAnEarlierOneWasGivenUp) {
  menusExist = false;
  std::vector<std::string> handed;
  NetHooks::handOverLine = [&handed](const std::string& line) { handed.push_back(line); };
  const ScopeExit unhook([] { NetHooks::handOverLine = nullptr; });
  replies = {{std::string("reward\n") + R"({"name": "ADDMEDAL", "message": "again", "parram": {"id": "m"}})" + "\n"}};
  engine.GetServices().outcomes.online = false;
  const LoggedErrors expected;
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
  const auto waiting = New<MedalFetch>();
  waiting->Execute();
  ASSERT_THAT(handed, ElementsAre("ADDMEDAL;reward;p1", "ADDMEDAL;reward;p1"));
  engine.GetServices().outcomes.online = true;
  NetworkManager::Instance().Server()->SendStringAndGetResponse(handed.back(), true);
  EXPECT_EQ(AwaitReal(waiting, 3, true), Ending::Succeeded);
  EXPECT_EQ(waiting->Message(), "again");
}

// A line sent again for no caller (its caller was stopped by a reload) still has its place among the lines of its
// name: its answer is not handed to a caller whose line went out after it.
TEST_F(LineProtocol, KeepsTheAnswerOfALineSentAgainForNoCallerFromTheNextCaller) {
  const auto medal = [](const std::string& message) {
    return std::string("reward\n") + R"({"name": "ADDMEDAL", "message": ")" + message + R"(", "parram": {"id": "m"}})" +
           "\n";
  };
  replies = {{medal("opening")}, {medal("resent"), false, 300}, {medal("own")}};
  // Once the link is open, the two lines go out in the order in which they are sent.
  ASSERT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);
  NetworkManager::Instance().Server()->SendStringAndGetResponse("ADDMEDAL;reward;p1", true);
  const auto call = New<MedalFetch>();
  EXPECT_EQ(AwaitReal(call), Ending::Succeeded);
  EXPECT_EQ(call->Message(), "own");
  const std::vector<std::string> heard = Heard();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "ADDMEDAL;reward;p1"), 3);
}

// An answer that its line cannot use (of a kind the client cannot read, or of another kind of record) is still that
// line's: the next line of its name gets its own answer, also when it comes after the first has given up, as the link
// that answered is not closed.
TEST_F(LineProtocol, AnswersTheNextLineOfANameWhoseFirstAnswerWasUnusable) {
  menusExist = false;
  Config::Current().socketAnswerSeconds = 2;
  for (const std::string unusable :
       {"challenges\n{\"name\": \"ADDMEDAL\"}\n", "bool\n{\"name\": \"ADDMEDAL\", \"parram\": true}\n"}) {
    SCOPED_TRACE(unusable);
    {
      const std::lock_guard hold(lock);
      replies = {
          {unusable},
          {std::string("reward\n") + R"({"name": "ADDMEDAL", "message": "second", "parram": {"id": "m"}})" + "\n",
           false, 1500}};
    }
    const LoggedErrors expected;
    Ending first = Ending::Unfinished;
    const Routine waiter = MCoroutine::Instance().iStart(iAwaitReal(New<MedalFetch>(), false, first));
    WaitReal(1);
    const auto second = New<MedalFetch>();
    EXPECT_EQ(AwaitReal(second, 3), Ending::Succeeded);
    EXPECT_EQ(second->Message(), "second");
    EXPECT_EQ(first, Ending::Failed);
    NetworkManager::Instance().CloseAllLinks();
  }
}

// A line waiting for its link to be made has its time counted again once it is written on it, whatever was read
// before.
TEST_F(LineProtocol, CountsALinesTimeAgainWhenItIsWritten) {
  replies = {{std::string("reward\n") + kMedal + "\n"}};
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);
  NetworkManager::Instance().CloseAllLinks();
  LineConnection& line = NetworkManager::Instance().Server()->Line();
  const std::shared_ptr<LineConnection::Sent> sent = line.SendLine("ADDMEDAL", "ADDMEDAL;reward;p1", true);
  const ScopeExit forget([&line, sent] { line.Forget(*sent); });
  const std::uint64_t waiting = line.Progress(*sent);
  const auto written = [this] {
    const std::vector<std::string> heard = Heard();
    return std::count(heard.begin(), heard.end(), "ADDMEDAL;reward;p1");
  };
  const auto until = Clock::now() + std::chrono::seconds(3);
  while (written() < 2 && Clock::now() < until) WaitReal(0.01f);
  ASSERT_EQ(written(), 2);
  EXPECT_NE(line.Progress(*sent), waiting);
}

// A server that answers later lines does not keep a lost one waiting: only answers to lines written before it do.
TEST_F(LineProtocol, GivesUpOnALostAnswerWhileLaterLinesAreAnswered) {
  menusExist = false;
  replies = {{}};
  for (int i = 0; i < 40; ++i) replies.push_back({"bool\n{\"name\": \"ENCHANTBLOCK\", \"parram\": true}\n"});
  const LoggedErrors expected;
  Ending lost = Ending::Unfinished;
  const Routine first = MCoroutine::Instance().iStart(iAwaitReal(New<MedalFetch>(), false, lost));
  const auto sent = Clock::now();
  while (lost == Ending::Unfinished && Clock::now() - sent < std::chrono::seconds(4)) {
    AwaitReal(New<Confirmation>(), 1);
    WaitReal(0.2f);
  }
  EXPECT_EQ(lost, Ending::Failed);
  EXPECT_LT(Clock::now() - sent, std::chrono::milliseconds(2500));
}

/// A medal whose message makes its envelope longer than `bytes`.
std::string LongMedal(size_t bytes) {
  return R"({"name": "ADDMEDAL", "message": ")" + std::string(bytes, 'm') + R"(", "parram": {"id": "m"}})";
}

// An answer past the longest that is read, in its header or its envelope, fails its line at once and closes the link,
// and the next line is sent on a new one.
TEST_F(LineProtocol, FailsALineWhoseAnswerIsTooLong) {
  menusExist = false;
  Config::Current().socketAnswerSeconds = 3;
  Config::Current().socketLongestAnswer = 4096;
  const std::string fits = std::string("reward\n") + LongMedal(4000) + "\n";
  for (const std::string& tooLong :
       {std::string("reward\n") + LongMedal(200'000) + "\n", std::string(200'000, 'r') + "\n{}\n"}) {
    replies = {{tooLong}, {fits}};
    const LoggedErrors expected;
    const auto before = Clock::now();
    EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
    EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(1500));
    EXPECT_FALSE(NetworkManager::Instance().Connected());
    EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);
    NetworkManager::Instance().CloseAllLinks();
  }
  const std::vector<std::string> heard = Heard();
  EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& line) { return line.starts_with("connect;"); }),
            4);
}

TEST_F(LineProtocol, ReconnectsAfterTheServerEndsTheLinkAndClosesItWhenIdle) {
  const std::string answer = std::string("reward\n") + kMedal + "\n";
  replies = {{answer + "end\n\n"}, {answer}};
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);
  WaitReal(0.2f);
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre(HasSubstr("connect;"), "ADDMEDAL;reward;p1", "(closed)", HasSubstr("connect;"),
                                   "ADDMEDAL;reward;p1"));

  // The link closes 5 s after its last outstanding answer.
  const auto answered = Clock::now();
  while (!Heard().empty() && Heard().back() != "(closed)" && Clock::now() - answered < std::chrono::seconds(8)) {
    WaitReal(0.1f);
  }
  const auto idle = Clock::now() - answered;
  EXPECT_GT(idle, std::chrono::milliseconds(4500));
  EXPECT_LT(idle, std::chrono::milliseconds(6500));
  EXPECT_FALSE(NetworkManager::Instance().Connected());
}

TEST_F(LineProtocol, LeavesNoThreadBehind) {
  replies = {{std::string("reward\n") + kMedal + "\n"}};
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);
  EXPECT_GT(LineConnection::LiveThreads(), 0);
  NetworkManager::Instance().CloseAllLinks();
  EXPECT_EQ(LineConnection::LiveThreads(), 0);
}

TEST_F(LineProtocol, FailsWhenNoServerCanBeReached) {
  menusExist = false;
  listener.reset();
  const LoggedErrors expected;
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
  EXPECT_FALSE(NetworkManager::Instance().Connected());
}

class Exchange : public SocketTest {
 protected:
  Exchange() : SocketTest(false) {}
};

/// An address on this machine that neither takes nor refuses a connection: its only place in the queue of links is
/// taken, so a connect to it waits until its own time is up.
class UnansweringAddress {
 public:
  explicit UnansweringAddress(int port) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(port)),
                        .sin_addr = {inet_addr("127.0.0.2")},
                        .sin_zero = {}};
    const auto* raw = reinterpret_cast<const sockaddr*>(&address);
    ready = bind(listening, raw, sizeof(address)) == 0 && listen(listening, 0) == 0 &&
            connect(filler, raw, sizeof(address)) == 0;
  }
  ~UnansweringAddress() {
    close(filler);
    close(listening);
  }

  bool ready = false;

 private:
  int listening = socket(AF_INET, SOCK_STREAM, 0);
  int filler = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(Exchange, SaysTheLengthOnlyForTheRequestThatOpensTheLink) {
  replies = {{std::string(kMedal) + "|#####"}, {std::string(kMedal) + "|#####"}};
  const auto first = New<MedalFetch>();
  const auto second = New<MedalFetch>();
  first->Execute();
  second->Execute();
  EXPECT_EQ(AwaitReal(first, 3, true), Ending::Succeeded);
  EXPECT_EQ(AwaitReal(second, 3, true), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre("length 18", "ADDMEDAL;reward;p1", "ADDMEDAL;reward;p1"));
  EXPECT_EQ(MServerSend::Queue(), 0);
}

TEST_F(Exchange, EndsAnAnswerOnlyByTheMarkerAloneOrByTheLinksEnd) {
  menusExist = false;
  replies = {{std::string(kMedal), true}};
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);

  const LoggedErrors expected;
  for (const Reply& unended : {Reply{std::string(kMedal) + "#####"}, Reply{"x|#####"}}) {
    replies = {unended};
    EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
    MServerSend::CloseAll();
  }
  EXPECT_EQ(MServerSend::Queue(), 0);
}

// A link that the server has closed is not used again: the request waiting for it opens a new one.
TEST_F(Exchange, ReconnectsAfterTheServerClosesTheLink) {
  replies = {{std::string(kMedal), true}, {std::string(kMedal) + "|#####"}};
  const auto first = New<MedalFetch>();
  const auto second = New<MedalFetch>();
  first->Execute();
  second->Execute();
  EXPECT_EQ(AwaitReal(first, 3, true), Ending::Succeeded);
  EXPECT_EQ(AwaitReal(second, 3, true), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre("length 18", "ADDMEDAL;reward;p1", "length 18", "ADDMEDAL;reward;p1"));
}

// An answer past the longest that is read fails its request at once and closes the link, whose next request opens a
// new one.
TEST_F(Exchange, FailsARequestWhoseAnswerIsTooLong) {
  menusExist = false;
  Config::Current().socketAnswerSeconds = 3;
  Config::Current().socketLongestAnswer = 4096;
  replies = {{LongMedal(200'000) + "|#####"}, {LongMedal(4000) + "|#####"}};
  const LoggedErrors expected;
  const auto before = Clock::now();
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(1500));
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre("length 18", "ADDMEDAL;reward;p1", "length 18", "ADDMEDAL;reward;p1"));
  EXPECT_EQ(MServerSend::Queue(), 0);
}

TEST_F(Exchange, LeavesNoThreadBehind) {
  replies = {{std::string(kMedal) + "|#####"}};
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);
  EXPECT_GT(MServerSend::Threads(), 0);
  NetworkManager::Instance().CloseAllLinks();
  EXPECT_EQ(MServerSend::Threads(), 0);
}

TEST_F(Exchange, ReportsAnAnswerOfOneCharacterAndReloads) {
  replies = {{"x|#####"}};
  const LoggedErrors expected;
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Unfinished);
  EXPECT_THAT(screens, ElementsAre("ERROR AT GETTING MESSAGE (size 50 at 0, 0)", "reload"));
}

// Requests queued behind an exchange whose answer never comes give up within the time limit, unsent, rather than wait
// for the link in turn: after a run of failures the queue holds every abandoned reload's requests.
TEST_F(Exchange, GivesUpOnARequestThatWaitsForTheLinkTooLong) {
  menusExist = false;
  const LoggedErrors expected;
  const auto silent = New<MedalFetch>();
  const auto queued = New<MedalFetch>();
  const auto last = New<MedalFetch>();
  const auto before = Clock::now();
  for (const auto& call : {silent, queued, last}) call->Execute();
  EXPECT_EQ(AwaitReal(last, 5, true), Ending::Failed);
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(1600));
  EXPECT_EQ(AwaitReal(queued, 5, true), Ending::Failed);
  EXPECT_EQ(AwaitReal(silent, 5, true), Ending::Failed);
  EXPECT_THAT(Heard(), ElementsAre("length 18", "ADDMEDAL;reward;p1"));
  EXPECT_EQ(MServerSend::Queue(), 0);
}

// While a link is being made there is nothing to wait behind: a connect that tries one method after another has limits
// of its own, and the requests that waited for it are sent once it is up, however long it took.
TEST_F(Exchange, SendsTheRequestsThatWaitedBehindASlowConnect) {
  const UnansweringAddress slow(listener->Port());
  ASSERT_TRUE(slow.ready);
  const std::string answer = std::string(kMedal) + "|#####";
  // The server closes the first link after its answer, so the two requests behind it need a new one.
  replies = {{kMedal, true}, {answer}, {answer}};
  const auto first = New<MedalFetch>();
  first->Execute();
  // The new link is reached by name, after an address that does not answer.
  Config::Current().exchangeServerAddress = {"127.0.0.2", "", "127.0.0.1"};
  const auto second = New<MedalFetch>();
  const auto third = New<MedalFetch>();
  second->Execute();
  third->Execute();
  const auto before = Clock::now();
  EXPECT_EQ(AwaitReal(third, 10, true), Ending::Succeeded);
  EXPECT_GT(Clock::now() - before, std::chrono::milliseconds(2500));
  EXPECT_EQ(AwaitReal(second, 1, true), Ending::Succeeded);
  EXPECT_EQ(AwaitReal(first, 1, true), Ending::Succeeded);
  EXPECT_THAT(Heard(),
              ElementsAre("length 18", "ADDMEDAL;reward;p1", "length 18", "ADDMEDAL;reward;p1", "ADDMEDAL;reward;p1"));
  EXPECT_EQ(MServerSend::Queue(), 0);
}

// A link that frees in the frame in which a waiting request's time runs out is taken, not given up.
TEST_F(Exchange, SendsARequestWhoseLinkFreesAsItsTimeRunsOut) {
  const std::string answer = std::string(kMedal) + "|#####";
  replies = {{answer, false, 500}, {answer}};
  const auto first = New<MedalFetch>();
  const auto second = New<MedalFetch>();
  first->Execute();
  second->Execute();
  WaitReal(0.1f);
  // One long frame, in which the first is answered and the second has waited longer than an answer may take.
  std::this_thread::sleep_for(std::chrono::milliseconds(1300));
  EXPECT_EQ(AwaitReal(second, 3, true), Ending::Succeeded);
  EXPECT_EQ(AwaitReal(first, 1, true), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre("length 18", "ADDMEDAL;reward;p1", "ADDMEDAL;reward;p1"));
  EXPECT_EQ(MServerSend::Queue(), 0);
}

// A request that waited behind a connect that failed is not held until its time is up, and both leave the count.
TEST_F(Exchange, CountsOutTheRequestsBehindAFailedConnect) {
  menusExist = false;
  listener.reset();
  const LoggedErrors expected;
  const auto first = New<MedalFetch>();
  const auto second = New<MedalFetch>();
  const auto before = Clock::now();
  first->Execute();
  second->Execute();
  EXPECT_EQ(AwaitReal(second, 3, true), Ending::Failed);
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(800));
  EXPECT_EQ(AwaitReal(first, 1, true), Ending::Failed);
  EXPECT_EQ(MServerSend::Queue(), 0);
}

// A reload that stops a request's wait for the link leaves it out of the count of outstanding requests, which decides
// when the link closes.
TEST_F(Exchange, ForgetsARequestWhoseWaitForTheLinkWasStopped) {
  menusExist = false;
  const LoggedErrors expected;
  const auto silent = New<MedalFetch>();
  const auto stopped = New<MedalFetch>();
  silent->Execute();
  stopped->Execute();
  WaitReal(0.1f);
  MCoroutine::Instance().StopAll();
  WaitReal(1.5f);
  EXPECT_THAT(Heard(), ElementsAre("length 18", "ADDMEDAL;reward;p1"));
  EXPECT_EQ(MServerSend::Queue(), 0);
}

// The last outstanding request may be one that never reached the link: once it is forgotten, the idle link closes,
// and the next request opens a new one rather than write on a link that the server may have closed.
TEST_F(Exchange, ClosesTheLinkWhenTheLastRequestOutstandingNeverReachedIt) {
  replies = {{std::string(kMedal) + "|#####"}, {std::string(kMedal) + "|#####"}};
  const auto first = New<MedalFetch>();
  const auto stopped = New<MedalFetch>();
  first->Execute();
  stopped->Execute();
  // The first is answered on its own thread, with no frame in which the second could take the link.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  MCoroutine::Instance().StopAll();
  EXPECT_EQ(MServerSend::Queue(), 0);
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre("length 18", "ADDMEDAL;reward;p1", "length 18", "ADDMEDAL;reward;p1"));
}

// A wait behind a busy link starts again with each answer that comes: the last of a long queue, as the start-up
// bundle's, is sent however long the whole queue takes, as long as no one answer is late.
TEST_F(Exchange, SendsTheLastOfAQueueWhoseLinkAnswersInTurn) {
  const std::string answer = std::string(kMedal) + "|#####";
  replies = {{answer, false, 700}, {answer, false, 700}, {answer}};
  const auto first = New<MedalFetch>();
  const auto second = New<MedalFetch>();
  const auto last = New<MedalFetch>();
  for (const auto& call : {first, second, last}) call->Execute();
  EXPECT_EQ(AwaitReal(last, 5, true), Ending::Succeeded);
  EXPECT_EQ(AwaitReal(second, 1, true), Ending::Succeeded);
  EXPECT_EQ(AwaitReal(first, 1, true), Ending::Succeeded);
  EXPECT_THAT(Heard(), ElementsAre("length 18", "ADDMEDAL;reward;p1", "ADDMEDAL;reward;p1", "ADDMEDAL;reward;p1"));
  EXPECT_EQ(MServerSend::Queue(), 0);
}

// The start-up bundle's answers are stored in the order of their sending, so a request never takes the link before one
// that waits for it: not when it is started just as the link frees, before the waiting one has looked again.
TEST_F(Exchange, GivesTheLinkToTheRequestsInTheOrderInWhichTheyStarted) {
  const std::string answer = std::string(kMedal) + "|#####";
  replies = {{answer}, {answer}, {answer}};
  std::vector<std::string> answered;
  const auto send = [&](const std::string& text) {
    SendExchangeAndAwait(text, [&answered, text](const std::optional<std::string>& reply, const std::string&) {
      if (reply) answered.push_back(text);
    });
  };
  send("FIRST;x");
  send("SECOND;x");
  // The first is answered on its own thread, with no frame in which the second could take the link.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  send("THIRD;x");
  WaitReal(1);
  EXPECT_THAT(Heard(), ElementsAre("length 7", "FIRST;x", "SECOND;x", "THIRD;x"));
  EXPECT_THAT(answered, ElementsAre("FIRST;x", "SECOND;x", "THIRD;x"));
  EXPECT_EQ(MServerSend::Queue(), 0);
}

TEST(ExchangeText, SendsOneQuestionMarkForEachCharacterOutsideAscii) {
  EXPECT_EQ(MServerSend::AsciiText("Zoë;Ωmega;日本"), "Zo?;?mega;??");
}

}  // namespace

namespace {

/// A mail relay on this machine that offers STARTTLS, or not, and keeps what it was told.
class SmtpPeer {
 public:
  SmtpPeer(const standin::Credentials& credentials, bool offersTls) : offersTls(offersTls) {
    context = SSL_CTX_new(TLS_server_method());
    BIO* key = BIO_new_mem_buf(credentials.serverKeyPem.data(), int(credentials.serverKeyPem.size()));
    BIO* certificate =
        BIO_new_mem_buf(credentials.serverCertificatePem.data(), int(credentials.serverCertificatePem.size()));
    X509* x509 = PEM_read_bio_X509(certificate, nullptr, nullptr, nullptr);
    EVP_PKEY* pkey = PEM_read_bio_PrivateKey(key, nullptr, nullptr, nullptr);
    SSL_CTX_use_certificate(context, x509);
    SSL_CTX_use_PrivateKey(context, pkey);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    BIO_free(key);
    BIO_free(certificate);

    listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    bind(listening, reinterpret_cast<sockaddr*>(&address), length);
    listen(listening, 1);
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
  }

  ~SmtpPeer() {
    shutdown(listening, SHUT_RDWR);
    thread.join();
    close(listening);
    SSL_CTX_free(context);
  }

  int port = 0;
  /// Each command as it came, with "(tls)" before those that came encrypted.
  std::vector<std::string> commands;
  std::string message;

 private:
  void Serve() {
    const int fd = accept(listening, nullptr, nullptr);
    if (fd < 0) return;
    SSL* ssl = nullptr;
    const auto write = [&](const std::string& text) {
      ssl ? SSL_write(ssl, text.data(), int(text.size())) : int(send(fd, text.data(), text.size(), MSG_NOSIGNAL));
    };
    std::string pending;
    const auto readLine = [&](std::string& line) {
      while (pending.find("\r\n") == std::string::npos) {
        char buffer[512];
        const int got = ssl ? SSL_read(ssl, buffer, sizeof(buffer)) : int(recv(fd, buffer, sizeof(buffer), 0));
        if (got <= 0) return false;
        pending.append(buffer, size_t(got));
      }
      line = pending.substr(0, pending.find("\r\n"));
      pending.erase(0, line.size() + 2);
      return true;
    };
    write("220 peer ESMTP\r\n");
    for (std::string line; readLine(line);) {
      commands.push_back((ssl ? "(tls) " : "") + line.substr(0, line.find(' ')));
      if (line.starts_with("EHLO")) {
        write(offersTls && !ssl ? "250-peer\r\n250-STARTTLS\r\n250 AUTH PLAIN LOGIN\r\n"
                                : "250-peer\r\n250 AUTH PLAIN\r\n");
      } else if (line == "STARTTLS") {
        write("220 go ahead\r\n");
        ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) break;
      } else if (line.starts_with("AUTH")) {
        // Without the credentials on the same line, they come on the next.
        std::string credentials;
        if (line.find(' ', 5) == std::string::npos) {
          write("334 \r\n");
          if (!readLine(credentials)) break;
        }
        write("235 ok\r\n");
      } else if (line == "DATA") {
        write("354 go on\r\n");
        for (std::string body; readLine(body) && body != ".";) message += body + "\n";
        write("250 taken\r\n");
      } else if (line == "QUIT") {
        write("221 bye\r\n");
        break;
      } else {
        write("250 ok\r\n");
      }
    }
    if (ssl) SSL_free(ssl);
    close(fd);
  }

  bool offersTls;
  SSL_CTX* context = nullptr;
  int listening = -1;
  std::thread thread;
};

class FailedConnectionMail : public LineProtocol {
 protected:
  /// The relay's own certificate is issued for this machine's name.
  const standin::Credentials relayCredentials = standin::MakeCredentials("localhost", "unused");

  void UseRelay(const SmtpPeer& relay, bool stopTheServer = true) {
    Config& config = Config::Current();
    config.mailRelay = "localhost";
    config.mailPort = relay.port;
    config.mailSender = "game@quillmar.test";
    config.mailRecipient = "ops@quillmar.test";
    config.mailPassword = "relay-password";
    config.mailTrustRoot = folder.Write("relay-ca.pem", relayCredentials.caPem);
    menusExist = false;
    if (stopTheServer) listener.reset();
  }
};

TEST_F(FailedConnectionMail, IsSentOnceForEachConnectionAfterTheLinkIsEncrypted) {
  std::optional<SmtpPeer> relay(std::in_place, relayCredentials, true);
  UseRelay(*relay);
  const LoggedErrors expected;
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
  host::AwaitMails();
  const std::vector<std::string> commands = relay->commands;
  const std::string message = relay->message;
  relay.reset();

  EXPECT_THAT(commands, testing::Contains("STARTTLS"));
  EXPECT_THAT(commands, testing::Contains("(tls) AUTH"));
  EXPECT_THAT(commands, testing::Not(testing::Contains("AUTH")));
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "(tls) DATA"), 1);
  EXPECT_THAT(message, HasSubstr("Subject: CLIENT FAILED TO CONNECT TO SERVER"));
  EXPECT_THAT(message, HasSubstr("Client failed to connect to all servers: machine-two\nID: p1\nNAME: Kai\n"));
}

// A synchronous attempt, such as the status check makes, must not count an earlier attempt's success as its own.
TEST_F(FailedConnectionMail, IsSentWhenASynchronousAttemptFailsAfterOneThatWorked) {
  std::optional<SmtpPeer> relay(std::in_place, relayCredentials, true);
  UseRelay(*relay, false);
  NetworkManager& network = NetworkManager::Instance();
  ASSERT_TRUE(network.Connect(false));
  ASSERT_TRUE(network.Disconnect());
  listener.reset();
  EXPECT_FALSE(network.Connect(false));
  EXPECT_FALSE(network.Connected());
  // With no server left to send to, a call fails at once instead of waiting for an answer.
  const auto before = Clock::now();
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(500));
  host::AwaitMails();
  const std::vector<std::string> commands = relay->commands;
  relay.reset();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "(tls) DATA"), 1);
}

TEST_F(FailedConnectionMail, IsNotSentToARelayThatCannotEncrypt) {
  std::optional<SmtpPeer> relay(std::in_place, relayCredentials, false);
  UseRelay(*relay);
  const LoggedErrors expected;
  EXPECT_EQ(AwaitReal(New<MedalFetch>()), Ending::Failed);
  host::AwaitMails();
  const std::vector<std::string> commands = relay->commands;
  relay.reset();
  EXPECT_THAT(commands, testing::Not(testing::Contains(HasSubstr("AUTH"))));
  EXPECT_THAT(commands, testing::Not(testing::Contains(HasSubstr("MAIL"))));
}

/// A relay that takes a connection and never says a word.
class SilentRelay {
 public:
  SilentRelay() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    bind(listening, reinterpret_cast<sockaddr*>(&address), length);
    listen(listening, 4);
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    Config& config = Config::Current();
    config.mailRelay = "127.0.0.1";
    config.mailPort = ntohs(address.sin_port);
    config.mailSender = "game@quillmar.test";
    config.mailRecipient = "ops@quillmar.test";
  }
  ~SilentRelay() { close(listening); }

 private:
  int listening = socket(AF_INET, SOCK_STREAM, 0);
};

/// No connection is made, and the report goes to a relay that never answers: the call fails in its time all the same,
/// as the frames go on meanwhile, and the end of the game gives up on the mail at once.
void FailsAtOnceBesideASilentRelay(const std::function<bool()>& callFails) {
  const LoggedErrors expected;
  const auto before = Clock::now();
  EXPECT_TRUE(callFails());
  // A line's caller waits for its answer's time, 1 s here; the mail would take the relay's 10 s.
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(3000));
  const auto ending = Clock::now();
  NetworkManager::Instance().CloseAllLinks();
  EXPECT_LT(Clock::now() - ending, std::chrono::milliseconds(2500));
}

TEST_F(LineProtocol, SendsTheReportMailWithoutHoldingTheFrames) {
  const SilentRelay relay;
  menusExist = false;
  listener.reset();
  FailsAtOnceBesideASilentRelay([&] { return AwaitReal(New<MedalFetch>()) == Ending::Failed; });
}

TEST_F(Exchange, SendsTheReportMailWithoutHoldingTheFrames) {
  const SilentRelay relay;
  menusExist = false;
  listener.reset();
  FailsAtOnceBesideASilentRelay([&] { return AwaitReal(New<MedalFetch>()) == Ending::Failed; });
}

}  // namespace
