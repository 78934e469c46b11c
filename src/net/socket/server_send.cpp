#include "net/socket/server_send.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <list>

#include "domain/config.h"
#include "framework/debug.h"
#include "framework/events/coroutine.h"
#include "host/core/log.h"
#include "host/core/scope_exit.h"
#include "host/net/tls.h"
#include "net/servers/server_location.h"
#include "net/socket/connect_methods.h"
#include "net/socket/socket_settings.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t BufferSize = 256;
constexpr const char* kMarker = "#####";

/// What all requests share: the one link and its flags.
struct SharedLink {
  std::mutex lock;
  std::shared_ptr<host::TlsStream> stream;
  /// Counts the links made, so that a waiting request can tell the link that it saw from a later one.
  std::uint64_t linksMade = 0;
  /// Counts the answers that have come, so that a waiting request can tell that the link has moved on.
  std::uint64_t answersEnded = 0;
  int QUEUE = 0;
  bool CONNECTED = false;
  bool ATTEMPTING_CONNECT = false;
  bool ATTEMPTING_SEND = false;
  CONNECT_METHODS CONNECT_METHOD = CONNECT_METHODS::NONE;
  std::unique_ptr<host::TlsContext> tls;
  /// The requests that wait for the link, in the order in which they were started.
  std::deque<const MServerSend*> waiting;

  struct Worker {
    std::thread thread;
    std::shared_ptr<MServerSend> owner;
    bool finished = false;
  };
  std::list<Worker> workers;
};

/// Never destroyed, so that nothing of it runs after `main`; the game ends its threads with `CloseAll`.
SharedLink& Link() {
  static auto* link = new SharedLink;
  return *link;
}

Ref<ServerLocation> FixedLocation() {
  const Config& config = Config::Current();
  const ServerAddress& address = config.exchangeServerAddress;
  return New<ServerLocation>(config.exchangeRegion, config.exchangeServer, address.ipv4, address.ipv6, address.domain);
}

/// The number of the link that is there, from its connect to its close; 0 when there is none. The caller holds the
/// exchange lock.
std::uint64_t LinkThere(const SharedLink& link) { return link.stream ? link.linksMade : 0; }

/// Takes the link away; the caller shuts it down outside the lock.
std::shared_ptr<host::TlsStream> TakeLink(SharedLink& link) {
  link.CONNECTED = false;
  link.ATTEMPTING_CONNECT = false;
  link.ATTEMPTING_SEND = false;
  return std::exchange(link.stream, nullptr);
}

void JoinFinished(SharedLink& link) {
  std::list<SharedLink::Worker> finished;
  {
    const std::lock_guard hold(link.lock);
    for (auto worker = link.workers.begin(); worker != link.workers.end();) {
      const auto next = std::next(worker);
      if (worker->finished) finished.splice(finished.end(), link.workers, worker);
      worker = next;
    }
  }
  for (auto& worker : finished) worker.thread.join();
}

/// Runs `work` on a thread of the exchange, which holds the request until it is joined on the main thread. The caller
/// holds the exchange lock.
void RunOnWorker(SharedLink& link, std::shared_ptr<MServerSend> owner, std::function<void()> work) {
  auto& worker = link.workers.emplace_back();
  worker.owner = std::move(owner);
  worker.thread = std::thread([&link, &worker, work = std::move(work)] {
    host::Guarded("A socket exchange", work);
    const std::lock_guard done(link.lock);
    worker.finished = true;
  });
}

}  // namespace

MServerSend::MServerSend(std::string message) : message(std::move(message)) {}

MServerSend::~MServerSend() = default;

std::string MServerSend::AsciiText(const std::string& text) {
  std::string ascii;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    // Each character outside ASCII is one "?", however many bytes it takes.
    if (byte < 0x80) {
      ascii += character;
    } else if (byte >= 0xC0) {
      ascii += '?';
    }
  }
  return ascii;
}

bool MServerSend::Done() const {
  const std::lock_guard hold(Link().lock);
  return done;
}

std::string MServerSend::Response() const {
  const std::lock_guard hold(Link().lock);
  return response;
}

std::string MServerSend::Error() const {
  const std::lock_guard hold(Link().lock);
  return error;
}

int MServerSend::Queue() {
  const std::lock_guard hold(Link().lock);
  return Link().QUEUE;
}

int MServerSend::Threads() {
  const std::lock_guard hold(Link().lock);
  return static_cast<int>(Link().workers.size());
}

void MServerSend::CloseAll() {
  SharedLink& link = Link();
  std::shared_ptr<host::TlsStream> stream;
  {
    const std::lock_guard hold(link.lock);
    stream = TakeLink(link);
  }
  if (stream) stream->Shutdown();
  std::list<SharedLink::Worker> all;
  {
    const std::lock_guard hold(link.lock);
    all.swap(link.workers);
  }
  for (auto& worker : all) worker.thread.join();
}

void MServerSend::StartSend() {
  SharedLink& link = Link();
  JoinFinished(link);
  try {
    if (!link.tls) link.tls = std::make_unique<host::TlsContext>(SocketTlsSettings());
  } catch (const std::exception& failure) {
    {
      const std::lock_guard hold(link.lock);
      ++link.QUEUE;
    }
    return Fail(failure.what(), false);
  }
  bool connect = false;
  {
    const std::lock_guard hold(link.lock);
    ++link.QUEUE;
    // Requests take the link in the order of their start: the start-up bundle's answers are stored in that order.
    const bool first = link.waiting.empty();
    if (first && link.CONNECTED && !link.ATTEMPTING_SEND) {
      link.ATTEMPTING_SEND = true;
      RunOnWorker(link, shared_from_this(), [this] { Exchange(false); });
      return;
    }
    connect = first && !link.CONNECTED && !link.ATTEMPTING_CONNECT;
    if (connect) {
      link.ATTEMPTING_CONNECT = true;
    } else {
      link.waiting.push_back(this);
    }
  }
  if (connect) return Connect();
  MCoroutine::Instance().Init(iWaitToSend(shared_from_this()));
}

Routine MServerSend::iWaitToSend(std::shared_ptr<MServerSend> self) {
  SharedLink& link = Link();
  bool sendNow = false;
  bool connectNow = false;
  // A busy link is waited for no longer than an answer may take without one coming. Only the time in which one link
  // was there (its socket connected, the handshake included) from one check to the next counts: while its socket is
  // being connected there is nothing to wait behind yet, and the connect methods, tried one after another on this
  // thread, have limits of their own. Each answer that comes starts the wait again, so that a request behind a long
  // queue, such as the start-up bundle's last, is not given up while the link answers one request after another.
  const Clock::duration limit = std::chrono::seconds(Config::Current().socketAnswerSeconds);
  Clock::duration waited{};
  Clock::time_point checked = Clock::now();
  std::uint64_t seen = 0;
  std::uint64_t answers = 0;
  {
    const std::lock_guard hold(link.lock);
    seen = LinkThere(link);
    answers = link.answersEnded;
  }
  bool late = false;
  // A reload stops this wait; the request is then forgotten, so that the link can close once the others are answered.
  ScopeExit forget([self] { self->Fail("The request was abandoned", false); });
  const auto free = [&] {
    const Clock::time_point now = Clock::now();
    const std::lock_guard hold(link.lock);
    const std::uint64_t there = LinkThere(link);
    if (link.answersEnded != answers) {
      waited = {};
      answers = link.answersEnded;
    } else if (there != 0 && there == seen) {
      waited += now - checked;
    }
    checked = now;
    seen = there;
    // A link that is free is taken by the request that has waited longest, also in the check in which the time runs
    // out: a link that frees while the routines are checked in turn would otherwise go to whichever comes next.
    const bool next = !link.waiting.empty() && link.waiting.front() == self.get();
    sendNow = next && link.CONNECTED && !link.ATTEMPTING_SEND;
    connectNow = next && !link.CONNECTED && !link.ATTEMPTING_CONNECT;
    if (sendNow) link.ATTEMPTING_SEND = true;
    if (connectNow) link.ATTEMPTING_CONNECT = true;
    if (sendNow || connectNow) link.waiting.pop_front();
    late = !sendNow && !connectNow && waited >= limit;
    return sendNow || connectNow || late;
  };
  co_await WaitUntil(free);
  forget.Dismiss();
  if (late) {
    self->Fail("ERROR AT GETTING MESSAGE", false);
  } else if (sendNow) {
    const std::lock_guard hold(link.lock);
    RunOnWorker(link, self, [raw = self.get()] { raw->Exchange(false); });
  } else {
    self->Connect();
  }
}

void MServerSend::Connect() {
  SharedLink& link = Link();
  const Ref<ServerLocation> location = FixedLocation();
  CONNECT_METHODS remembered = CONNECT_METHODS::NONE;
  {
    const std::lock_guard hold(link.lock);
    remembered = link.CONNECT_METHOD;
  }
  std::optional<ConnectedSocket> connected =
      ConnectToServer(*location, Config::Current().exchangePort, ConnectionOrder(remembered), true);
  serverChosen = connected.has_value();
  if (!connected) {
    if (!std::exchange(errorEmailSent, true)) SendFailedToConnectMail(*location);
    return Fail("FAILED TO CONNECT", true);
  }
  try {
    const auto stream = std::make_shared<host::TlsStream>(std::move(connected->socket), *link.tls);
    const std::lock_guard hold(link.lock);
    link.CONNECT_METHOD = connected->method;
    link.stream = stream;
    ++link.linksMade;
    RunOnWorker(link, shared_from_this(), [this] { Exchange(true); });
  } catch (const std::exception& failure) {
    Fail(failure.what(), true);
  }
}

void MServerSend::Exchange(bool opening) {
  SharedLink& link = Link();
  std::shared_ptr<host::TlsStream> stream;
  {
    const std::lock_guard hold(link.lock);
    stream = link.stream;
  }
  try {
    if (!stream) throw std::runtime_error("The link is closed");
    const std::string text = AsciiText(message);
    if (opening) {
      stream->Handshake();
      {
        const std::lock_guard hold(link.lock);
        link.ATTEMPTING_SEND = true;
      }
      // Only the request that opens a link says how long it is.
      if (!stream->Write(std::to_string(text.size()) + "\n")) throw std::runtime_error("The length was not written");
      const std::lock_guard hold(link.lock);
      link.CONNECTED = true;
    }
    MDebug::Log("SENDING DATA: " + text);
    if (!stream->Write(text)) throw std::runtime_error("The request was not written");

    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(Config::Current().socketAnswerSeconds);
    const auto longest = static_cast<size_t>(Config::Current().socketLongestAnswer);
    std::string sb;
    bool closedByServer = false;
    for (;;) {
      std::string chunk;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      const host::TlsStream::Read read =
          stream->ReadSome(chunk, BufferSize, std::max(left, std::chrono::milliseconds(1)));
      if (read == host::TlsStream::Read::TimedOut) throw std::runtime_error("ERROR AT GETTING MESSAGE");
      if (read == host::TlsStream::Read::Failed) throw std::runtime_error("The answer could not be read");
      closedByServer = read == host::TlsStream::Read::Closed;
      if (closedByServer) break;
      for (char& character : chunk) {
        if (static_cast<unsigned char>(character) > 127) character = '?';
      }
      // Only a read of the marker alone ends the answer.
      if (chunk == kMarker) break;
      sb += chunk;
      // An answer that goes on past any real one would take all the memory there is; the link is of no use after it.
      if (sb.size() > longest) throw std::runtime_error("The answer was too long");
    }

    std::shared_ptr<host::TlsStream> closing;
    {
      const std::lock_guard hold(link.lock);
      if (sb.size() > 1) {
        response = sb;
      } else {
        error = "The answer was empty";
      }
      MDebug::Log("RESPONSE: " + response);
      done = true;
      ended = true;
      ++link.answersEnded;
      link.ATTEMPTING_SEND = false;
      --link.QUEUE;
      // A link that the server has closed is of no use to the next request, which opens a new one.
      if (link.QUEUE <= 0 || closedByServer) {
        if (link.stream == stream) closing = TakeLink(link);
      }
    }
    if (closing) closing->Shutdown();
  } catch (const std::exception& failure) {
    Fail(failure.what(), true);
  }
}

void MServerSend::Fail(const std::string& why, bool linkLost) {
  SharedLink& link = Link();
  MDebug::Log(why);
  std::shared_ptr<host::TlsStream> closing;
  {
    const std::lock_guard hold(link.lock);
    if (ended) return;
    ended = true;
    std::erase(link.waiting, this);
    error = why;
    done = true;
    --link.QUEUE;
    // The last outstanding request may be one that never reached the link: an idle link then closes as after an answer.
    const bool idle = link.QUEUE <= 0 && link.CONNECTED && !link.ATTEMPTING_SEND;
    if (linkLost || idle) closing = TakeLink(link);
  }
  if (closing) closing->Shutdown();
}
