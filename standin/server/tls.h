// TLS for the stand-in's socket transports: credentials made at run time, and a listener that hands each accepted
// link to a function of its own thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace standin {

/// An authority, a server certificate that it issued for one name, and a client certificate with its key in a
/// PKCS#12 container. Made afresh each run; nothing of it is kept in the sources.
struct Credentials {
  std::string caPem;
  std::string serverCertificatePem;
  std::string serverKeyPem;
  std::string clientPkcs12;
  std::string clientPassword;
};

/// Throws when the library fails.
Credentials MakeCredentials(const std::string& serverName, const std::string& clientPassword);
/// Writes "ca.pem", "client.p12" and "client-password" into the folder.
void WriteCredentials(const Credentials& credentials, const std::string& folder);

/// How long a request may take and how long a line may be, as the REST port allows; and how many links a listener
/// keeps at once.
struct LinkLimits {
  /// From a request's first byte until it is whole; for a link's first request, the handshake included, from the
  /// link's acceptance.
  std::chrono::milliseconds request{2000};
  /// The longest silence within a request.
  std::chrono::milliseconds pause{1000};
  /// The longest line that is read, without its line feed.
  size_t longestLine = 64 * 1024;
  /// The links served at once. A link past them takes the place of the one that has waited longest for a request, or
  /// else of the one whose request has taken longest; one that is being answered is never closed.
  size_t links = 32;
  /// How long an answer may take to write.
  std::chrono::milliseconds write{10000};
};

/// Where a link is, as its listener sees it when it must make room.
struct LinkState {
  enum Phase { kWaiting, kReading, kAnswering };
  std::atomic<int> phase = kWaiting;
  /// When it entered that phase, on the steady clock.
  std::atomic<std::chrono::steady_clock::rep> since = 0;

  void Enter(Phase entered);
};

/// One accepted link, used by one thread. Each read waits at most its time for a request's first byte (a link's first
/// request only until its time from the acceptance is up); the rest of the request then comes by the limits.
class TlsLink {
 public:
  TlsLink(void* ssl, int fd, const LinkLimits& limits, std::chrono::steady_clock::time_point accepted,
          LinkState& state);

  /// False when the link has ended, the time is up or the line is longer than `most` (at most the limits' line).
  bool ReadLine(std::string& line, int timeoutMs, size_t most = SIZE_MAX);
  /// What one read gives, at most `most` bytes; nothing when the link has ended.
  std::optional<std::string> ReadSome(size_t most, int timeoutMs);
  /// Exactly that many bytes, or nothing.
  std::optional<std::string> ReadExactly(size_t count, int timeoutMs);
  /// Exactly that many bytes more of the request whose line was read last, within that request's time.
  std::optional<std::string> ReadRest(size_t count);
  bool Write(const std::string& bytes);
  /// The common name of the client's certificate.
  std::string ClientName() const;

 private:
  using Clock = std::chrono::steady_clock;

  /// Reads what has come by `until`; false when nothing has, or the link has ended.
  bool Fill(Clock::time_point until);
  /// Waits for a request's first byte, unless some of it is here already, and starts its time. False when none came.
  bool Begin(int timeoutMs);
  /// Reads on within the request's time.
  bool FillRequest();
  void Taken();

  void* ssl;
  int fd;
  const LinkLimits& limits;
  LinkState& state;
  bool first = true;
  Clock::time_point accepted;
  Clock::time_point requestEnds;
  std::string pending;
  /// How much of `pending` is known to hold no line feed, so that a long line is not searched again from its start.
  size_t searched = 0;
};

class TlsListener {
 public:
  /// Listens on 127.0.0.1; port 0 picks a free one. Each link gets its own thread, up to the limits' number of links,
  /// and needs a client certificate from the same authority as the server's.
  TlsListener(const Credentials& credentials, int port, std::function<void(TlsLink&)> serve, LinkLimits limits = {});
  ~TlsListener();
  TlsListener(const TlsListener&) = delete;
  TlsListener& operator=(const TlsListener&) = delete;

  int Port() const { return port; }

 private:
  using Clock = std::chrono::steady_clock;

  struct Open {
    int fd;
    std::shared_ptr<LinkState> state;
    bool closing = false;
  };

  void Accept();
  void Serve(int fd, Clock::time_point accepted, LinkState& state);
  /// Joins the threads of the links that have ended since the last call.
  void JoinEnded();
  /// Under the lock: closes a link to make room for a new one, or waits for one to end. False when none did in time.
  bool MakeRoom(std::unique_lock<std::mutex>& hold);

  const LinkLimits limits;
  void* context = nullptr;
  int listening = -1;
  int port = 0;
  std::function<void(TlsLink&)> serve;
  std::atomic<bool> stopping = false;
  std::thread acceptor;
  std::mutex lock;
  std::condition_variable linkEnded;
  std::vector<Open> open;
  std::vector<std::thread> links;
  std::vector<std::thread::id> ended;
};

}  // namespace standin
