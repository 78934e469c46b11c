// The length-prefixed exchange: one request text out, one answer text back, over a TLS link that all requests share.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "host/scene/routine.h"
#include "net/socket/socket_requests.h"

/// One request's exchange. `StartSend` is called on the main thread; the writing and reading run on a thread of the
/// exchange, and only one exchange is on the link at a time. The link closes when no request is left, and when the
/// server closes it.
class MServerSend final : public std::enable_shared_from_this<MServerSend> {
 public:
  explicit MServerSend(std::string message);
  ~MServerSend();

  void StartSend();

  /// Each is final once `Done` is true.
  bool Done() const;
  std::string Response() const;
  std::string Error() const;

  /// Waits for every exchange's thread and closes the link, for the end of the game.
  static void CloseAll();
  /// Requests started and not yet ended.
  static int Queue();
  /// The exchanges' threads that have not been joined yet.
  static int Threads();
  /// The request text as it goes on the wire: a character outside ASCII becomes "?".
  static std::string AsciiText(const std::string& text);

 private:
  void Connect();
  void Exchange(bool opening);
  void Fail(const std::string& error, bool linkLost);
  static Routine iWaitToSend(std::shared_ptr<MServerSend> self);

  const std::string message;
  bool serverChosen = false;
  bool errorEmailSent = false;
  // Guarded by the exchange lock.
  std::string response;
  std::string error;
  bool done = false;
  bool ended = false;
};
