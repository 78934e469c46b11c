// The live link of the line protocol to one game server: one request line out, two lines back for each.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/core/ref.h"
#include "host/scene/routine.h"
#include "net/socket/connect_methods.h"

namespace host {
class TlsContext;
class TlsStream;
}  // namespace host

/// An answer as it came: its type word and its envelope's text. It is read into records on the main thread.
struct StoredAnswer {
  std::string word;
  std::string json;
};

/// Made and used on the main thread; the answers come on a thread of each link. A link closes 5 s after its last
/// outstanding answer. Everything about one link (its flags, its count of outstanding answers, its threads) belongs
/// to that link, so that nothing of a closed link can touch the next one.
class LineConnection final : public std::enable_shared_from_this<LineConnection> {
 public:
  /// One request line from its sending to its answer.
  struct Sent;

  explicit LineConnection(Ref<ServerLocation> location);
  ~LineConnection();
  LineConnection(const LineConnection&) = delete;
  LineConnection& operator=(const LineConnection&) = delete;

  /// Closes any link and opens a new one; throws "can't connect" when that fails. An asynchronous attempt finishes
  /// the handshake on the link's own thread.
  bool Connect(bool async);
  /// Closes the link and waits for its threads.
  bool Disconnect();
  /// Sends again a line that was handed over to the reconnect view, connecting first if need be; returns at once. Its
  /// answer goes to the caller that sent it first, if that one still waits; one that its caller gave up on as failed is
  /// not sent.
  void SendStringAndGetResponse(const std::string& message, bool async);
  /// Sends one line whose caller awaits its answer, which comes under `name`, connecting first if need be; returns at
  /// once.
  std::shared_ptr<Sent> SendLine(const std::string& name, const std::string& message, bool async);
  /// Takes the answer that came for that line, once.
  std::optional<StoredAnswer> TakeAnswer(Sent& sent);
  /// Its answer came longer than an answer may be, and closed its link.
  bool Spoilt(const Sent& sent) const;
  /// Changes whenever that line's answer comes nearer: when it is written, and when a line written before it on its
  /// link is answered. Before it is written, every answer read counts, as the server still answers.
  std::uint64_t Progress(const Sent& sent) const;
  /// Its caller stops waiting because the server stopped answering it: the link it went out on is closed. One not
  /// written yet is not written now; the link being made for it is closed, one handed over closes nothing.
  void GiveUp(Sent& sent);
  /// Its caller has its answer or has stopped waiting: a line not written yet is not written now.
  void Forget(Sent& sent);
  void CloseTCP();

  bool IsConnected() const;
  CONNECT_METHODS RememberedMethod() const;

  /// The threads of every link of every connection that have not ended yet.
  static int LiveThreads();
  /// The result word of the last connect that succeeded in this process; the last field of the greeting.
  static std::string ConnectionAttempt();

 private:
  struct Link;

  void ConnectAsync();
  void ConnectSync();
  /// Connects a socket and remembers how; throws when no way works, after the report mail.
  host::Socket OpenSocket(const ConnectOrder& order);
  const host::TlsContext& Tls();
  std::string Greeting(const std::string& playerId, const std::string& username) const;
  void StartLink(const std::shared_ptr<Link>& link, bool handshake, std::string greeting);
  void Receive(const std::shared_ptr<Link>& link, bool handshake, const std::string& greeting);
  bool Handshake(const std::shared_ptr<Link>& link, const std::string& greeting);
  void AddResponse(const std::shared_ptr<Link>& link, const std::string& header, const std::string& jsonResponse);
  /// An answer too long to be read ends the wait of the line that it was for.
  void Spoil(const std::shared_ptr<Link>& link);
  void CancelConnection(const std::shared_ptr<Link>& link);
  /// Closes that link if it is still the current one. Safe from any thread, and more than once.
  void CloseLink(const std::shared_ptr<Link>& link);
  /// The first half of closing, under the connection's lock: whether this call is the one that closes it.
  bool MarkClosed(const std::shared_ptr<Link>& link);
  /// The second half, outside the lock.
  static void ShutDown(const std::shared_ptr<Link>& link);
  /// Under the lock: its caller no longer waits; one that it gave up on as failed is not sent again either.
  void Unwait(Sent& sent, bool failed);
  /// Joins the threads of closed links, except the calling one.
  void JoinEnded();
  void SendOrHandOver(const std::shared_ptr<Sent>& sent, bool async, int tries);
  static Routine iSendStringTCP(std::shared_ptr<LineConnection> self, std::shared_ptr<Sent> sent, bool async,
                                int tries);
  void HandOver(const std::shared_ptr<Sent>& sent);

  const Ref<ServerLocation> location;
  mutable std::mutex lock;
  std::shared_ptr<Link> link;
  std::vector<std::shared_ptr<Link>> ended;
  bool attemptingConnect = false;
  bool serverChosen = false;
  bool errorEmailSent = false;
  CONNECT_METHODS CONNECT_METHOD = CONNECT_METHODS::NONE;
  /// Lines handed over to the reconnect view, in their order, until they are sent again or their callers stop waiting
  /// (those given up on as failed stay, so that they are not sent again).
  std::vector<std::shared_ptr<Sent>> handedOver;
  std::unique_ptr<host::TlsContext> tls;
  std::atomic<std::uint64_t> answersRead = 0;
};
