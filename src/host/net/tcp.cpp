/*
 * Opens client sockets with a bound on the wait for a TCP peer and hands them out as owned,
 * non-blocking descriptors. Both connecting functions end in the same helper, which starts the
 * connect, polls until it settles and then asks the socket how it went. Failures travel as
 * exceptions, and a half-made socket is closed by its owner as the exception passes. The UDP side
 * keeps a blocking socket with a fixed peer and polls before it receives.
 */
#include "host/net/tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace host {
namespace {

int FamilyOf(AddressFamily family) {
  switch (family) {
    case AddressFamily::IPv4:
      return AF_INET;
    case AddressFamily::IPv6:
      return AF_INET6;
    case AddressFamily::Any:
      return AF_UNSPEC;
  }
  return AF_UNSPEC;
}

std::string ErrorText(int error) { return std::strerror(error); }

/// Connects without blocking for longer than `timeout`; the socket then stays non-blocking.
Socket ConnectTo(const sockaddr* address, socklen_t length, std::chrono::milliseconds timeout) {
  IgnoreBrokenPipes();
  Socket socket(::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!socket.IsOpen()) throw std::runtime_error(ErrorText(errno));
  if (::connect(socket.Fd(), address, length) != 0) {
    // A non-blocking connect normally reports EINPROGRESS; any other error is final, so there is
    // nothing to wait for.
    if (errno != EINPROGRESS) throw std::runtime_error(ErrorText(errno));
    pollfd waiting{.fd = socket.Fd(), .events = POLLOUT, .revents = 0};
    const int ready = ::poll(&waiting, 1, static_cast<int>(timeout.count()));
    if (ready == 0) throw std::runtime_error("Connection timed out");
    // The socket turns writable when the connect fails as well as when it succeeds, so only
    // SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof(error);
    ::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &error, &size);
    if (ready < 0 || error != 0) throw std::runtime_error(ErrorText(ready < 0 ? errno : error));
  }
  // Sends small writes at once instead of holding them back to be merged with later ones.
  const int yes = 1;
  ::setsockopt(socket.Fd(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
  return socket;
}

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
  // Without this test, a move onto itself would close the socket and lose it.
  if (this != &other) {
    Close();
    fd = std::exchange(other.fd, -1);
  }
  return *this;
}

// The descriptor keeps its number, so a thread still polling it cannot end up on another file that
// was given the same one.
void Socket::Shutdown() const {
  if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void Socket::Close() {
  // The member becomes -1 before the close, so a second call or the destructor does nothing.
  if (fd >= 0) ::close(std::exchange(fd, -1));
}

void IgnoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// Does no name lookup, and takes `Any` as IPv4. The port is stored in network byte order: 587,
// 0x024B, becomes the bytes 02 4B.
Socket ConnectAddress(const std::string& address, int port, AddressFamily family, std::chrono::milliseconds timeout) {
  if (family == AddressFamily::IPv6) {
    sockaddr_in6 target{};
    target.sin6_family = AF_INET6;
    target.sin6_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET6, address.c_str(), &target.sin6_addr) != 1) {
      throw std::runtime_error("Not an IPv6 address: " + address);
    }
    return ConnectTo(reinterpret_cast<const sockaddr*>(&target), sizeof(target), timeout);
  }
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<uint16_t>(port));
  if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
    throw std::runtime_error("Not an IPv4 address: " + address);
  }
  return ConnectTo(reinterpret_cast<const sockaddr*>(&target), sizeof(target), timeout);
}

// The timeout holds for each address, not for the call: three silent addresses at 5000 ms take 15
// seconds, and the lookup comes on top. The error thrown is that of the last address tried.
Socket ConnectResolved(const std::string& host, int port, AddressFamily family, std::chrono::milliseconds timeout) {
  if (host.empty()) throw std::runtime_error("No host name");
  addrinfo hints{};
  hints.ai_family = FamilyOf(family);
  // Without a socket type, the lookup would list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (const int error = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); error != 0) {
    throw std::runtime_error(std::string("Cannot resolve ") + host + ": " + ::gai_strerror(error));
  }
  std::string lastError = "No address";
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    try {
      Socket socket = ConnectTo(entry->ai_addr, entry->ai_addrlen, timeout);
      ::freeaddrinfo(found);
      return socket;
    } catch (const std::exception& error) {
      lastError = error.what();
    }
  }
  ::freeaddrinfo(found);
  throw std::runtime_error(lastError);
}

Datagrams::Datagrams(const std::string& address, int port) {
  IgnoreBrokenPipes();
  addrinfo hints{};
  hints.ai_socktype = SOCK_DGRAM;
  // Only numeric addresses pass, so this never waits for a name server. The address text itself
  // decides between IPv4 and IPv6.
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* found = nullptr;
  if (::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
    throw std::runtime_error("Not an address: " + address);
  }
  socket = Socket(::socket(found->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  // Connecting a UDP socket sends nothing; it fixes the peer for `Send` and makes the kernel drop
  // datagrams from others.
  const bool aimed = socket.IsOpen() && ::connect(socket.Fd(), found->ai_addr, found->ai_addrlen) == 0;
  ::freeaddrinfo(found);
  if (!aimed) throw std::runtime_error(ErrorText(errno));
}

bool Datagrams::Send(const std::string& bytes) const {
  return ::send(socket.Fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::optional<std::string> Datagrams::Receive(std::chrono::milliseconds timeout, std::string* from) const {
  pollfd waiting{.fd = socket.Fd(), .events = POLLIN, .revents = 0};
  if (::poll(&waiting, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
  // Larger than any UDP payload, so no datagram is cut short.
  std::string bytes(65536, '\0');
  sockaddr_storage sender{};
  socklen_t length = sizeof(sender);
  const ssize_t got =
      ::recvfrom(socket.Fd(), bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&sender), &length);
  // An error, such as a refused port reported back by the peer's host, looks to the caller like
  // silence. An empty datagram does not: it gives an empty string.
  if (got < 0) return std::nullopt;
  bytes.resize(static_cast<size_t>(got));
  if (from) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* address = sender.ss_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(sender).sin6_addr)
                              : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(sender).sin_addr);
    ::inet_ntop(sender.ss_family, address, text, sizeof(text));
    *from = text;
  }
  return bytes;
}

}  // namespace host
