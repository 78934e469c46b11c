#include "net/socket/socket_requests.h"

#include <atomic>
#include <chrono>

#include "domain/config.h"
#include "framework/debug.h"
#include "framework/events/coroutine.h"
#include "host/core/scope_exit.h"
#include "net/network_manager.h"
#include "net/servers/server_connection.h"
#include "net/socket/line_connection.h"
#include "net/socket/line_format.h"
#include "net/socket/server_send.h"
#include "progression/model/received_tournaments.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kUnanswered = "ERROR AT GETTING MESSAGE";
constexpr const char* kTooLong = "The answer was too long";

std::atomic<int> inFlight = 0;

/// Counts a request from its sending until its routine ends, however that happens.
ScopeExit CountInFlight() {
  ++inFlight;
  return ScopeExit([] { --inFlight; });
}

Clock::time_point AnswerDeadline() {
  return Clock::now() + std::chrono::seconds(Config::Current().socketAnswerSeconds);
}

Routine iAwaitLine(Ref<ServerConnection> server, std::shared_ptr<LineConnection::Sent> sent, std::string typeWord,
                   SocketDone done) {
  const ScopeExit counted = CountInFlight();
  LineConnection& line = server->Line();
  const ScopeExit forget([&line, sent] { line.Forget(*sent); });
  Clock::time_point deadline = AnswerDeadline();
  std::uint64_t heard = line.Progress(*sent);
  std::optional<StoredAnswer> answer;
  bool spoilt = false;
  const auto answered = [&] {
    // An answer of another kind of record is taken and dropped, as if it had not come.
    answer = line.TakeAnswer(*sent);
    if (answer && !SameRecordType(answer->word, typeWord)) answer.reset();
    if (answer) return true;
    if (line.Spoilt(*sent)) return spoilt = true;
    // The time starts again whenever the answer comes nearer, as the server answers the lines written before this one
    // first: the last line of the start-up bundle is not given up while the others are answered in turn, and a line
    // whose answer was lost is, however many later lines are answered.
    if (const std::uint64_t read = line.Progress(*sent); read != heard) {
      heard = read;
      deadline = AnswerDeadline();
    }
    return Clock::now() >= deadline;
  };
  co_await WaitUntil(answered);
  if (answer) co_return done(std::move(answer->json), "");
  // It is never sent again, as the server may have acted on it. A link that has stopped answering is let go.
  line.GiveUp(*sent);
  done(std::nullopt, spoilt ? kTooLong : kUnanswered);
}

Routine iAwaitExchange(std::shared_ptr<MServerSend> send, SocketDone done) {
  const ScopeExit counted = CountInFlight();
  const auto finished = [&] { return send->Done(); };
  co_await WaitUntil(finished);
  MDebug::Log(send->Response());
  if (send->Error().empty()) co_return done(send->Response(), "");
  done(std::nullopt, send->Error());
}

}  // namespace

int SocketRequestsInFlight() { return inFlight; }

Ref<ApiResponse<BeltTournaments>> RebuiltTournaments(const std::string& json) {
  const auto received = ApiResponse<SBeltTournaments>::Parse(json);
  if (!received) return nullptr;
  const Ref<SBeltTournaments>& parts = received->getParram();
  return New<ApiResponse<BeltTournaments>>(received->getName(), received->getMessage(),
                                           parts ? parts->toBeltTournaments() : nullptr);
}

void SendLineAndAwait(std::string name, std::string typeWord, std::string line, bool async, SocketDone done) {
  const Ref<ServerConnection> server = NetworkManager::Instance().Server();
  // After a failed connect there is no server to send to: that is a failure like any other.
  if (!server) return done(std::nullopt, kUnanswered);
  std::shared_ptr<LineConnection::Sent> sent = server->Line().SendLine(name, line, async);
  MCoroutine::Instance().Init(iAwaitLine(server, std::move(sent), std::move(typeWord), std::move(done)));
}

void SendExchangeAndAwait(std::string text, SocketDone done) {
  MDebug::Log("SENDING TO SERVER: " + text);
  const auto send = std::make_shared<MServerSend>(std::move(text));
  send->StartSend();
  MCoroutine::Instance().Init(iAwaitExchange(std::move(send), std::move(done)));
}
