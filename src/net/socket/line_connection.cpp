#include "net/socket/line_connection.h"

#include <algorithm>
#include <atomic>
#include <deque>

#include "domain/config.h"
#include "domain/player_prefs.h"
#include "framework/debug.h"
#include "framework/events/coroutine.h"
#include "host/core/log.h"
#include "host/json/json.h"
#include "host/net/tls.h"
#include "host/services/services.h"
#include "net/hooks.h"
#include "net/servers/server_location.h"
#include "net/socket/line_format.h"
#include "net/socket/socket_settings.h"

namespace {

constexpr int kIdleMilliseconds = 5000;
constexpr int kIdleStep = 1000;
constexpr std::chrono::milliseconds kReadSlice{1000};

std::atomic<int> liveThreads = 0;
std::mutex attemptWordLock;
std::string CONNECTION_ATEMPT;

void SetConnectionAttempt(const std::string& word) {
  const std::lock_guard hold(attemptWordLock);
  CONNECTION_ATEMPT = word;
}

/// Counts a thread of a link for as long as it runs.
struct ThreadCount {
  ThreadCount() { ++liveThreads; }
  ~ThreadCount() { --liveThreads; }
};

bool NetworkReachable() { return host::Services::Current().GetReachability().IsOnline(); }

}  // namespace

struct LineConnection::Sent {
  /// What its answer comes under.
  std::string name;
  std::string message;
  /// False for a line sent again for a caller that no longer waits.
  bool awaited = true;
  // These are guarded by the connection's lock.
  std::weak_ptr<Link> link;
  bool written = false;
  bool handedOver = false;
  bool forgotten = false;
  bool givenUp = false;
  std::uint64_t progress = 0;
  std::optional<StoredAnswer> answer;
  /// Its answer came too long to be read.
  bool spoilt = false;
};

struct LineConnection::Link {
  std::unique_ptr<host::TlsStream> stream;
  // These are guarded by the connection's lock.
  bool connected = false;
  bool recieveMessages = true;
  bool closed = false;
  bool idleRunning = false;
  int lastMessage = 0;
  int responseCounter = 0;
  /// The awaited lines written on this link and not answered yet, in the order in which they were written.
  std::deque<std::shared_ptr<Sent>> unanswered;
  std::condition_variable wake;
  std::thread reciveThread;
  std::thread cancelation;
};

LineConnection::LineConnection(Ref<ServerLocation> location) : location(std::move(location)) {}

LineConnection::~LineConnection() { Disconnect(); }

int LineConnection::LiveThreads() { return liveThreads; }

std::string LineConnection::ConnectionAttempt() {
  const std::lock_guard hold(attemptWordLock);
  return CONNECTION_ATEMPT;
}

bool LineConnection::IsConnected() const {
  const std::lock_guard hold(lock);
  return link && link->connected;
}

CONNECT_METHODS LineConnection::RememberedMethod() const {
  const std::lock_guard hold(lock);
  return CONNECT_METHOD;
}

const host::TlsContext& LineConnection::Tls() {
  if (!tls) tls = std::make_unique<host::TlsContext>(SocketTlsSettings());
  return *tls;
}

bool LineConnection::Connect(bool async) {
  CloseTCP();
  JoinEnded();
  {
    const std::lock_guard hold(lock);
    attemptingConnect = true;
  }
  try {
    async ? ConnectAsync() : ConnectSync();
    return true;
  } catch (const std::exception& error) {
    MDebug::Log(std::string(async ? "failed all" : "FAILED ALL") + error.what());
    host::Log(std::string("Cannot connect to ") + location->getName() + ": " + error.what());
    const std::lock_guard hold(lock);
    attemptingConnect = false;
    throw std::runtime_error("can't connect");
  }
}

host::Socket LineConnection::OpenSocket(const ConnectOrder& order) {
  // Cleared for every attempt, the synchronous one too, so that an earlier success never counts for this one.
  {
    const std::lock_guard hold(lock);
    serverChosen = false;
  }
  std::optional<ConnectedSocket> connected = ConnectToServer(*location, Config::Current().socketPort, order);
  bool chosen = false;
  {
    const std::lock_guard hold(lock);
    if (connected) {
      serverChosen = true;
      CONNECT_METHOD = connected->method;
      SetConnectionAttempt(connected->resultWord);
    }
    chosen = serverChosen;
  }
  if (!chosen) {
    if (!std::exchange(errorEmailSent, true)) SendFailedToConnectMail(*location);
    throw std::runtime_error("FAILED TO CONNECT");
  }
  return std::move(connected.value().socket);
}

std::string LineConnection::Greeting(const std::string& playerId, const std::string& username) const {
  // Built like every other line, so that a name with ";" or a line break adds no field and no request.
  return FormServerString({"connect", playerId, username, ConnectionAttempt()});
}

void LineConnection::ConnectAsync() {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  const std::string playerId = prefs.PlayerId();
  const std::string username = prefs.UserName();
  const host::TlsContext& context = Tls();
  host::Socket socket = OpenSocket(ConnectionOrder(RememberedMethod()));
  const auto made = std::make_shared<Link>();
  made->stream = std::make_unique<host::TlsStream>(std::move(socket), context);
  StartLink(made, true, Greeting(playerId, username));
}

void LineConnection::ConnectSync() {
  MDebug::Log("CONNECTING");
  const host::TlsContext& context = Tls();
  host::Socket socket = OpenSocket(ConnectionOrder(CONNECT_METHODS::NONE));
  const auto made = std::make_shared<Link>();
  made->stream = std::make_unique<host::TlsStream>(std::move(socket), context);
  {
    const std::lock_guard hold(lock);
    link = made;
  }
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  if (!Handshake(made, Greeting(prefs.PlayerId(), prefs.UserName()))) throw std::runtime_error("CANT CONNECT");
  StartLink(made, false, "");
}

void LineConnection::StartLink(const std::shared_ptr<Link>& made, bool handshake, std::string greeting) {
  const std::lock_guard hold(lock);
  link = made;
  made->reciveThread = std::thread([this, made, handshake, greeting = std::move(greeting)] {
    const ThreadCount counted;
    Receive(made, handshake, greeting);
  });
}

bool LineConnection::Handshake(const std::shared_ptr<Link>& made, const std::string& greeting) {
  try {
    made->stream->Handshake();
    if (!made->stream->Write(greeting + "\n")) throw std::runtime_error("The greeting could not be written");
  } catch (const std::exception& error) {
    host::Log(std::string("The link to ") + location->getName() + " failed: " + error.what());
    CloseLink(made);
    return false;
  }
  const std::lock_guard hold(lock);
  if (made->closed) return false;
  // Only now may request lines follow, so that none comes before the greeting.
  made->connected = true;
  return true;
}

void LineConnection::Receive(const std::shared_ptr<Link>& made, bool handshake, const std::string& greeting) {
  if (handshake && !Handshake(made, greeting)) return;
  const auto longest = static_cast<size_t>(Config::Current().socketLongestAnswer);
  try {
    for (;;) {
      {
        const std::lock_guard hold(lock);
        if (!made->recieveMessages) break;
      }
      std::string header;
      std::string jsonResponse;
      host::TlsStream::Read read = made->stream->ReadLine(header, kReadSlice, longest);
      if (read == host::TlsStream::Read::TimedOut) continue;
      while (read == host::TlsStream::Read::Data) {
        read = made->stream->ReadLine(jsonResponse, kReadSlice, longest);
        if (read != host::TlsStream::Read::TimedOut) break;
        const std::lock_guard hold(lock);
        if (!made->recieveMessages) break;
        read = host::TlsStream::Read::Data;
      }
      if (read == host::TlsStream::Read::TooLong) Spoil(made);
      if (read != host::TlsStream::Read::Data) break;
      {
        const std::lock_guard hold(lock);
        --made->responseCounter;
      }
      ++answersRead;
      made->wake.notify_all();
      MDebug::Log("header: " + header);
      MDebug::Log("jsonResponse: " + jsonResponse);
      if (header != "end" && !header.empty() && !jsonResponse.empty()) {
        AddResponse(made, header, jsonResponse);
        continue;
      }
      CloseLink(made);
      if (header == "end" && jsonResponse.starts_with("{")) AddResponse(made, header, jsonResponse);
    }
  } catch (const std::exception& error) {
    host::Log(std::string("The link to ") + location->getName() + " ended: " + error.what());
    CloseLink(made);
    MDebug::Log("ENDING RECIVING THREAD ");
    return;
  }
  CloseLink(made);
  MDebug::Log("ENDING RECIVING THREAD");
}

void LineConnection::AddResponse(const std::shared_ptr<Link>& from, const std::string& header,
                                 const std::string& jsonResponse) {
  if (header.empty()) return;
  const bool known = IsKnownTypeWord(header);
  if (!known) host::Log("An answer of the unknown kind \"" + header + "\" was dropped");
  // Read only as far as its name here: its records are read on the main thread, by whoever takes it.
  std::string name;
  try {
    const Json envelope = Json::Parse(jsonResponse);
    if (!envelope.IsObject()) throw JsonError("An answer is not an object");
    name = envelope["name"].StringOr("");
  } catch (const std::exception&) {
    // An unreadable answer ends the link, unless it is of a kind that is dropped anyway.
    if (known) throw;
    return;
  }
  const std::lock_guard hold(lock);
  // Not kept by its name alone, which would hand a newer line's answer to an older caller of the same name: a server
  // answers the lines of a link in their order and only on that link, so it is the oldest unanswered line's of its
  // name there.
  std::deque<std::shared_ptr<Sent>>& waiting = from->unanswered;
  const auto its = std::find_if(waiting.begin(), waiting.end(), [&](const auto& sent) { return sent->name == name; });
  // Dropped, not kept in a table by its name: no caller waits for an answer that came for no line of its.
  if (its == waiting.end()) return host::Log("An answer to \"" + name + "\" that no line awaits was dropped");
  // One of an unknown kind is its line's all the same, so that the next line of that name does not take its place.
  if (known) (*its)->answer = StoredAnswer{header, jsonResponse};
  for (auto behind = std::next(its); behind != waiting.end(); ++behind) ++(*behind)->progress;
  waiting.erase(its);
}

void LineConnection::Spoil(const std::shared_ptr<Link>& from) {
  host::Log("An answer from " + location->getName() + " was longer than " +
            std::to_string(Config::Current().socketLongestAnswer) + " bytes, and its link was closed");
  const std::lock_guard hold(lock);
  // A server answers the lines of a link in their order, so the answer is the oldest unanswered line's.
  if (from->unanswered.empty()) return;
  from->unanswered.front()->spoilt = true;
  from->unanswered.pop_front();
}

bool LineConnection::Spoilt(const Sent& sent) const {
  const std::lock_guard hold(lock);
  return sent.spoilt;
}

std::optional<StoredAnswer> LineConnection::TakeAnswer(Sent& sent) {
  const std::lock_guard hold(lock);
  return std::exchange(sent.answer, std::nullopt);
}

std::uint64_t LineConnection::Progress(const Sent& sent) const {
  const std::lock_guard hold(lock);
  return sent.progress + (sent.written ? 0 : answersRead.load());
}

void LineConnection::GiveUp(Sent& sent) {
  std::shared_ptr<Link> its;
  {
    const std::lock_guard hold(lock);
    Unwait(sent, true);
    if (sent.written) {
      its = sent.link.lock();
      // A link that did answer it, with an answer it could not use, still answers the lines behind it.
      if (its && std::none_of(its->unanswered.begin(), its->unanswered.end(),
                              [&](const auto& each) { return each.get() == &sent; })) {
        its.reset();
      }
    } else if (!sent.handedOver && link && !link->connected) {
      // Only a link still being made: one that is open (its making leaves `attemptingConnect` set) carries other lines.
      its = link;
    }
  }
  // Only its own link: one made since answers other lines.
  if (its) CloseLink(its);
  JoinEnded();
}

void LineConnection::Forget(Sent& sent) {
  const std::lock_guard hold(lock);
  Unwait(sent, false);
}

void LineConnection::Unwait(Sent& sent, bool failed) {
  sent.forgotten = true;
  sent.givenUp = sent.givenUp || failed;
  // One whose caller was told that it failed stays listed, so that the reconnect view does not send it again; one whose
  // caller only stopped, as a reload stops every caller, is sent again all the same.
  if (!sent.givenUp) std::erase_if(handedOver, [&](const auto& each) { return each.get() == &sent; });
}

void LineConnection::CancelConnection(const std::shared_ptr<Link>& idle) {
  bool mine = false;
  {
    std::unique_lock hold(lock);
    while (!idle->closed) {
      if (idle->lastMessage <= 0 && idle->responseCounter <= 0) break;
      if (idle->lastMessage > 0 && idle->responseCounter <= 0) {
        idle->lastMessage -= kIdleStep;
        idle->wake.wait_for(hold, std::chrono::milliseconds(kIdleStep), [&] { return idle->closed; });
      } else {
        idle->wake.wait_for(hold, std::chrono::milliseconds(100));
      }
    }
    idle->idleRunning = false;
    // Decided under the same hold as the countdown, so that no line can be counted in between and then lost.
    mine = MarkClosed(idle);
  }
  if (mine) ShutDown(idle);
}

void LineConnection::CloseTCP() {
  std::shared_ptr<Link> current;
  {
    const std::lock_guard hold(lock);
    current = link;
    attemptingConnect = false;
  }
  if (current) CloseLink(current);
}

void LineConnection::CloseLink(const std::shared_ptr<Link>& closing) {
  {
    const std::lock_guard hold(lock);
    if (!MarkClosed(closing)) return;
  }
  ShutDown(closing);
}

bool LineConnection::MarkClosed(const std::shared_ptr<Link>& closing) {
  if (closing->closed) return false;
  MDebug::Log("DISCONNECT");
  closing->closed = true;
  closing->connected = false;
  closing->recieveMessages = false;
  if (link == closing) {
    link = nullptr;
    attemptingConnect = false;
  }
  ended.push_back(closing);
  return true;
}

void LineConnection::ShutDown(const std::shared_ptr<Link>& closed) {
  closed->wake.notify_all();
  // Ends a read or a handshake that waits on the link's thread.
  closed->stream->Shutdown();
}

void LineConnection::JoinEnded() {
  std::vector<std::shared_ptr<Link>> joining;
  {
    const std::lock_guard hold(lock);
    joining.swap(ended);
  }
  const std::thread::id self = std::this_thread::get_id();
  std::vector<std::shared_ptr<Link>> left;
  for (const auto& closed : joining) {
    bool waits = false;
    for (std::thread* thread : {&closed->reciveThread, &closed->cancelation}) {
      if (!thread->joinable()) continue;
      if (thread->get_id() == self) {
        waits = true;
      } else {
        thread->join();
      }
    }
    if (waits) left.push_back(closed);
  }
  const std::lock_guard hold(lock);
  ended.insert(ended.end(), left.begin(), left.end());
}

bool LineConnection::Disconnect() {
  CloseTCP();
  JoinEnded();
  return true;
}

void LineConnection::SendStringAndGetResponse(const std::string& message, bool async) {
  JoinEnded();
  std::shared_ptr<Sent> sent;
  {
    const std::lock_guard hold(lock);
    // A caller that still waits comes first: a line given up on may never be sent again, as a reload can stop the
    // view that would send it, and must not hold back a later caller's line of the same text.
    auto again = std::find_if(handedOver.begin(), handedOver.end(),
                              [&](const auto& each) { return each->message == message && !each->givenUp; });
    if (again == handedOver.end()) {
      again = std::find_if(handedOver.begin(), handedOver.end(),
                           [&](const auto& each) { return each->message == message; });
    }
    if (again != handedOver.end()) {
      sent = *again;
      sent->handedOver = false;
      handedOver.erase(again);
    }
  }
  // The server must not act on a line whose caller was told that it failed.
  if (sent && sent->givenUp) return host::Log("A line whose caller gave up on it was not sent again: " + message);
  if (!sent) {
    // Its answer still comes under its command word, and must not go to a later line of that name.
    const std::string command = message.substr(0, message.find(';'));
    sent = std::make_shared<Sent>(Sent{.name = command, .message = message, .awaited = false});
  }
  SendOrHandOver(sent, async, 0);
}

std::shared_ptr<LineConnection::Sent> LineConnection::SendLine(const std::string& name, const std::string& message,
                                                               bool async) {
  JoinEnded();
  auto sent = std::make_shared<Sent>(Sent{.name = name, .message = message});
  SendOrHandOver(sent, async, 0);
  return sent;
}

void LineConnection::SendOrHandOver(const std::shared_ptr<Sent>& sent, bool async, int tries) {
  for (;; ++tries) {
    if (!NetworkReachable()) {
      CloseTCP();
      return HandOver(sent);
    }
    if (tries > Config::Current().socketResends) return HandOver(sent);
    try {
      bool connect = false;
      {
        const std::lock_guard hold(lock);
        connect = !(link && link->connected) && !attemptingConnect;
        if (connect) attemptingConnect = true;
      }
      if (connect) Connect(async);
      MCoroutine::Instance().Init(iSendStringTCP(shared_from_this(), sent, async, tries));
      return;
    } catch (const std::exception& error) {
      MDebug::Log(error.what());
      CloseTCP();
    }
  }
}

Routine LineConnection::iSendStringTCP(std::shared_ptr<LineConnection> self, std::shared_ptr<Sent> sent, bool async,
                                       int tries) {
  std::shared_ptr<Link> open;
  bool dropped = false;
  const auto ready = [&] {
    const std::lock_guard hold(self->lock);
    // Its caller was told that it failed, so the server must not act on it now.
    if (sent->forgotten) return dropped = true;
    if (self->link && self->link->connected) {
      open = self->link;
      // Counted before it is written, so that the idle close cannot take the link while the line is on its way, and
      // listed, as its answer may come before the write returns.
      ++open->responseCounter;
      open->lastMessage = kIdleMilliseconds;
      open->unanswered.push_back(sent);
      sent->link = open;
      sent->written = true;
      // Past every count it had while it waited, so that its time always starts again now.
      sent->progress += self->answersRead + 1;
    }
    return open || !self->attemptingConnect;
  };
  co_await WaitUntil(ready);
  if (dropped) co_return;
  const bool written = open && open->stream->Write(sent->message + "\n");
  if (written) {
    MDebug::Log("SENDING MESSAGE: " + sent->message);
    const std::lock_guard hold(self->lock);
    if (!open->idleRunning && !open->closed) {
      open->idleRunning = true;
      open->cancelation = std::thread([raw = self.get(), open] {
        const ThreadCount counted;
        raw->CancelConnection(open);
      });
    }
    co_return;
  }
  if (open) {
    {
      const std::lock_guard hold(self->lock);
      std::erase(open->unanswered, sent);
      sent->link.reset();
      sent->written = false;
    }
    self->CloseLink(open);
  }
  self->SendOrHandOver(sent, async, tries + 1);
}

void LineConnection::HandOver(const std::shared_ptr<Sent>& sent) {
  {
    const std::lock_guard hold(lock);
    attemptingConnect = false;
    // Its caller waits on, for the answer to the line sent again after the reload.
    if (sent->awaited && !sent->forgotten) {
      sent->handedOver = true;
      handedOver.push_back(sent);
    }
  }
  if (NetHooks::handOverLine) NetHooks::handOverLine(sent->message);
}
