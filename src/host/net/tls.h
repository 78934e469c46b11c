// TLS client streams over a connected socket, with a checked server and an optional client certificate.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "host/net/tcp.h"

namespace host {

struct TlsSettings {
  /// A PEM file of the roots to trust; empty trusts the system's.
  std::string trustRoot;
  /// The contents of a PKCS#12 file; empty sends no certificate.
  std::string clientCertificate;
  std::string certificatePassword;
  /// The name that the server's certificate must be issued for. It is always checked.
  std::string serverName;
  /// Only TLS 1.2 and later unless this is set.
  bool allowTls10 = false;
  std::chrono::milliseconds handshakeTimeout{5000};
};

/// The settings made ready once, with the client certificate read. Throws when that certificate cannot be opened.
class TlsContext {
 public:
  explicit TlsContext(const TlsSettings& settings);
  ~TlsContext();
  TlsContext(const TlsContext&) = delete;
  TlsContext& operator=(const TlsContext&) = delete;

  const TlsSettings& Settings() const { return settings; }
  void* Native() const { return context; }

 private:
  TlsSettings settings;
  void* context = nullptr;
};

/// One TLS link. Reading on one thread while writing on another is safe: the two take turns on the TLS object, and
/// neither holds it while waiting for the network. `Shutdown` may be called from any thread, and ends a pending read.
class TlsStream {
 public:
  /// `TooLong`: a line passed the length that the reader allows, and the stream cannot be read on.
  enum class Read { Data, Closed, TimedOut, Failed, TooLong };

  /// Takes the socket; nothing is sent before `Handshake`.
  TlsStream(Socket socket, const TlsContext& context);
  ~TlsStream();
  TlsStream(const TlsStream&) = delete;
  TlsStream& operator=(const TlsStream&) = delete;

  /// Runs the whole handshake; throws with the reason, such as an untrusted certificate or a wrong name. `Shutdown`
  /// ends it early.
  void Handshake();
  /// All of `bytes`, or false.
  bool Write(std::string_view bytes);
  /// Appends at most `most` bytes that have come, waiting at most `timeout` for the first.
  Read ReadSome(std::string& into, size_t most, std::chrono::milliseconds timeout);
  /// One line without its line feed (and without a carriage return before it), of at most `most` bytes before its line
  /// feed. `Closed`
  /// leaves a partial line in `line`, so that the caller can tell a clean end from one in the middle of a line.
  Read ReadLine(std::string& line, std::chrono::milliseconds timeout, size_t most = std::string::npos);
  void Shutdown();
  bool IsShut() const { return shut; }

 private:
  enum class Wait { Readable, Writable };
  bool Await(Wait wait, std::chrono::steady_clock::time_point until) const;
  Read Pull(std::chrono::steady_clock::time_point until);

  Socket socket;
  std::chrono::milliseconds handshakeTimeout;
  void* ssl = nullptr;
  std::mutex turn;
  std::atomic<bool> shut = false;
  /// Bytes read past the last line.
  std::string pending;
  /// How much of `pending` is known to hold no line feed, so that a long line is not searched again from its start.
  size_t searched = 0;
  std::mutex reading;
};

}  // namespace host
