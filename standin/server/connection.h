// The HTTP library's server with its connection loop replaced by one that bounds each request's time and size, so that
// slow or endless senders cannot hold its workers or its memory.
#pragma once

#include <httplib.h>

#include <chrono>

namespace standin {

struct RequestLimits {
  /// From a request's first byte until it is read whole; for a connection's first request, from its acceptance.
  std::chrono::milliseconds time;
  /// What a connection that waited for a worker still gets for its first request, however late that is.
  std::chrono::milliseconds lateStart;
  /// The bytes that are read for one request, its head and its body as sent.
  size_t bytes;
};

/// Pauses within a request are bounded by the library's read time-out, and waits between requests by its keep-alive
/// time-out.
class GuardedServer : public httplib::Server {
 public:
  explicit GuardedServer(RequestLimits limits);

  /// Lets the kernel hold as many connections as it can until they are accepted; the library asks for only a few,
  /// and a connection past them waits a second or more. For a bound server.
  void WidenBacklog();

  /// For a handler that leaves the rest of its request unread: the connection ends once the answer is written.
  static void EndAfterAnswer();

 private:
  bool process_and_close_socket(socket_t socket) override;

  RequestLimits limits;
};

}  // namespace standin
