// Client sockets over TCP, and UDP datagrams. They carry bytes and know nothing of what they carry.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// Which addresses a connection may use. `Any` lets name resolution choose.
enum class AddressFamily { IPv4, IPv6, Any };

/// Owns one socket. Move-only; closing is idempotent.
class Socket {
 public:
  Socket() = default;
  explicit Socket(int fd) : fd(fd) {}
  Socket(Socket&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
  Socket& operator=(Socket&& other) noexcept;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { Close(); }

  int Fd() const { return fd; }
  bool IsOpen() const { return fd >= 0; }
  /// Ends both directions, so that a read that waits on another thread returns at once. The socket stays owned.
  void Shutdown() const;
  void Close();

 private:
  int fd = -1;
};

/// Connects to a numeric address of that family, or throws with the reason.
Socket ConnectAddress(const std::string& address, int port, AddressFamily family, std::chrono::milliseconds timeout);
/// Resolves `host` and tries each of its addresses of that family in turn; throws when none answers.
Socket ConnectResolved(const std::string& host, int port, AddressFamily family, std::chrono::milliseconds timeout);

/// Lets a write to a closed peer fail instead of ending the process. Called by everything that opens a socket.
void IgnoreBrokenPipes();

/// One UDP socket aimed at one endpoint.
class Datagrams {
 public:
  /// Throws when the address cannot be used.
  Datagrams(const std::string& address, int port);

  bool Send(const std::string& bytes) const;
  /// One datagram, or nothing within the time. `from` becomes its sender's address.
  std::optional<std::string> Receive(std::chrono::milliseconds timeout, std::string* from = nullptr) const;

 private:
  Socket socket;
};

}  // namespace host
