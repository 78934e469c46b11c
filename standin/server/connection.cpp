/*
 * Serves each accepted connection on a worker thread, holding its requests to limits of time and
 * bytes. Workers stamps a connection when it is queued, and process_and_close_socket turns that
 * stamp into the first request's deadline. It then hands the library a Connection, whose buffer
 * outlives the single request. The stamp and the wish to end after an answer are per thread, so
 * both count only on the worker that serves the connection.
 */
#include "server/connection.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

/// When the listener handed the connection that this worker serves to the workers.
thread_local Clock::time_point acceptedAt;
// Set by a handler while process_request runs on this thread, and cleared before each request.
thread_local bool endAfterAnswer = false;

/// Notes when each connection was accepted, so that one that waited in the queue has not waited on the sender's behalf.
class Workers final : public httplib::ThreadPool {
 public:
  using ThreadPool::ThreadPool;

  void enqueue(std::function<void()> job) override {
    // The time is taken on the listener's thread but stored by the worker, because a thread_local
    // set here would stay with the listener.
    ThreadPool::enqueue([job = std::move(job), accepted = Clock::now()] {
      acceptedAt = accepted;
      job();
    });
  }
};

Clock::duration Seconds(time_t seconds, time_t microseconds) {
  return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

/// Whether the socket becomes ready for `events` before `until`.
bool Await(socket_t socket, short events, Clock::time_point until) {
  for (;;) {
    // Rounded up, so that 0.4 ms left waits 1 ms instead of polling with 0. A time already past
    // becomes 0, which looks once without waiting.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    const int ready = poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
    // A hang-up or an error also counts as ready; the recv or send that follows finds out.
    if (ready >= 0) return ready > 0;
    // After a signal the time left is worked out anew, so interruptions do not lengthen the wait.
    if (errno != EINTR) return false;
  }
}

void AddressOf(int (*query)(int, sockaddr*, socklen_t*), socket_t socket, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  char host[NI_MAXHOST] = "";
  char service[NI_MAXSERV] = "";
  // Numeric forms avoid a name lookup. On failure `ip` and `port` stay as the caller had them.
  if (query(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof(host), service, sizeof(service),
                  NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return;
  }
  ip = host;
  port = std::atoi(service);
}

/// A connection's socket as the library reads and writes it. Reads fail once the request's time or bytes are spent.
class Connection final : public httplib::Stream {
 public:
  Connection(socket_t socket, Clock::duration readTimeout, Clock::duration writeTimeout)
      : handle(socket), readTimeout(readTimeout), writeTimeout(writeTimeout) {}

  /// False when no request began before `until`.
  bool AwaitRequest(Clock::time_point until) const { return start < end || Await(handle, POLLIN, until); }

  // Bytes still buffered from the request before are kept and not charged to `bytes`, which limits
  // only what is received from here on.
  void BeginRequest(Clock::time_point deadline, size_t bytes) {
    this->deadline = deadline;
    bytesLeft = bytes;
  }

  /// A read has failed, so where the next request begins is unknown.
  bool IsSpent() const { return spent; }

  // The buffer is asked first, since poll cannot see bytes already taken from the socket.
  bool is_readable() const override { return start < end || Await(handle, POLLIN, ReadingUntil()); }

  /// Also false when the sender has hung up, which the answer to an action waits for.
  bool is_writable() const override {
    if (!Await(handle, POLLOUT, Clock::now() + writeTimeout)) return false;
    if (!Await(handle, POLLIN, Clock::now())) return true;
    char next = 0;
    // Readable means either more data or the end of the stream, and recv returns 0 for the end.
    // MSG_PEEK leaves the byte for Fill.
    return recv(handle, &next, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
  }

  ssize_t read(char* data, size_t size) override {
    if (start == end && !Fill()) {
      spent = true;
      return -1;
    }
    // May give less than asked: with 10 bytes buffered, a read of 4096 gets 10, and the next one
    // fills again.
    const size_t given = std::min(size, end - start);
    std::memcpy(data, buffer + start, given);
    start += given;
    return static_cast<ssize_t>(given);
  }

  ssize_t write(const char* data, size_t size) override {
    if (!Await(handle, POLLOUT, Clock::now() + writeTimeout)) return -1;
    for (;;) {
      // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which ends the
      // process by default. The count may be less than `size`.
      const ssize_t sent = send(handle, data, size, MSG_NOSIGNAL);
      if (sent >= 0 || errno != EINTR) return sent;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(getpeername, handle, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(getsockname, handle, ip, port); }
  socket_t socket() const override { return handle; }

 private:
  // A sender that trickles bytes renews the read timeout but not the deadline: with a timeout of 5
  // s and 2 s to the deadline, the wait is 2 s.
  Clock::time_point ReadingUntil() const { return std::min(Clock::now() + readTimeout, deadline); }

  // Overwrites the buffer from its start, so it may run only when everything in it has been read.
  bool Fill() {
    if (bytesLeft == 0 || !Await(handle, POLLIN, ReadingUntil())) return false;
    for (;;) {
      const ssize_t received = recv(handle, buffer, std::min(sizeof(buffer), bytesLeft), 0);
      if (received > 0) {
        start = 0;
        end = static_cast<size_t>(received);
        bytesLeft -= end;
        return true;
      }
      if (received == 0 || errno != EINTR) return false;
    }
  }

  socket_t handle;
  Clock::duration readTimeout;
  Clock::duration writeTimeout;
  Clock::time_point deadline;
  // Zero until BeginRequest, so nothing can be received before a request has its limits.
  size_t bytesLeft = 0;
  bool spent = false;
  char buffer[4096];
  // The unread bytes are those from `start` up to `end`; equal values mean that the buffer is
  // empty.
  size_t start = 0;
  size_t end = 0;
};

}  // namespace

GuardedServer::GuardedServer(RequestLimits limits) : limits(limits) {
  new_task_queue = [] { return new Workers(CPPHTTPLIB_THREAD_POOL_COUNT); };
}

// Calling listen again on a listening socket changes its queue length, so the socket must already
// be open.
void GuardedServer::WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

void GuardedServer::EndAfterAnswer() { endAfterAnswer = true; }

bool GuardedServer::process_and_close_socket(socket_t socket) {
  Connection connection(socket, Seconds(read_timeout_sec_, read_timeout_usec_),
                        Seconds(write_timeout_sec_, write_timeout_usec_));
  // Time in the queue counts, but a late start still gets a minimum. With limits of 10 s and 2 s,
  // a wait of 3 s leaves 7 s, and one of 9 s leaves 2 s, not 1.
  const Clock::time_point firstDeadline = std::max(acceptedAt + limits.time, Clock::now() + limits.lateStart);
  bool kept = true;
  // svr_sock_ turns invalid when the server stops, which ends kept connections after their current
  // request.
  for (size_t left = keep_alive_max_count_; kept && left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
    const bool first = left == keep_alive_max_count_;
    const auto idle = std::chrono::seconds(keep_alive_timeout_sec_);
    // The first request may take until its deadline to begin; later ones get only the idle time,
    // and their own deadline starts once bytes have arrived.
    if (!connection.AwaitRequest(first ? firstDeadline : Clock::now() + idle)) break;
    connection.BeginRequest(first ? firstDeadline : Clock::now() + limits.time, limits.bytes);
    endAfterAnswer = false;
    bool closed = false;
    // `left == 1` tells the library that this is the last request, so that its answer announces
    // the close.
    kept =
        process_request(connection, left == 1, closed, nullptr) && !closed && !endAfterAnswer && !connection.IsSpent();
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return kept;
}

}  // namespace standin
