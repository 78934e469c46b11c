/*
 * Opens a socket to a game server by trying its stored addresses and its domain name in a given
 * order until one attempt succeeds. `ConnectionOrder` builds that order, `ConnectToServer` walks
 * it, and `Open` makes each attempt, a failed one arriving as an exception. Nothing is remembered
 * here: the caller keeps the method that worked and passes it in.
 */
#include "net/socket/connect_methods.h"

#include <chrono>

#include "framework/debug.h"

namespace {

// Given to each attempt separately, so five that time out can take about 15 s together.
constexpr std::chrono::milliseconds kConnectTimeout{3000};
constexpr ConnectOrder kFirstOrder = {CONNECT_METHODS::IPV4, CONNECT_METHODS::IPV6, CONNECT_METHODS::DNSIPV6,
                                      CONNECT_METHODS::DNSIPV4, CONNECT_METHODS::DNSDEFAULT};

host::Socket Open(const ServerLocation& location, int port, CONNECT_METHODS method) {
  switch (method) {
    case CONNECT_METHODS::IPV4:
      return host::ConnectAddress(location.getIpv4(), port, host::AddressFamily::IPv4, kConnectTimeout);
    case CONNECT_METHODS::IPV6:
      MDebug::Log(location.getIpv6());
      return host::ConnectAddress(location.getIpv6(), port, host::AddressFamily::IPv6, kConnectTimeout);
    case CONNECT_METHODS::DNSIPV6:
      return host::ConnectResolved(location.getDomain(), port, host::AddressFamily::IPv6, kConnectTimeout);
    case CONNECT_METHODS::DNSIPV4:
      return host::ConnectResolved(location.getDomain(), port, host::AddressFamily::IPv4, kConnectTimeout);
    case CONNECT_METHODS::DNSDEFAULT:
    case CONNECT_METHODS::NONE:
      break;
  }
  return host::ConnectResolved(location.getDomain(), port, host::AddressFamily::Any, kConnectTimeout);
}

// The three DNS methods share one word, which `LineConnection` also sends as the last field of its
// greeting.
std::string ResultWord(CONNECT_METHODS method) {
  if (method == CONNECT_METHODS::IPV4) return "IPV4 SUCCESS";
  if (method == CONNECT_METHODS::IPV6) return "IPV6 SUCCESS";
  return "DNS SUCCESS";
}

std::string FailureWord(CONNECT_METHODS method) {
  if (method == CONNECT_METHODS::IPV4) return "IPV4 FAIL: ";
  if (method == CONNECT_METHODS::IPV6) return "IPV6 FAIL:";
  return "DNS FAIL: ";
}

}  // namespace

ConnectOrder ConnectionOrder(CONNECT_METHODS remembered) {
  // `NONE` is not in `kFirstOrder`, so the loop below would skip nothing and write a sixth entry
  // past the array's end.
  if (remembered == CONNECT_METHODS::NONE) return kFirstOrder;
  ConnectOrder order{};
  order[0] = remembered;
  size_t next = 1;
  for (const CONNECT_METHODS method : kFirstOrder) {
    // With DNSIPV6 remembered, the result is DNSIPV6, IPV4, IPV6, DNSIPV4, DNSDEFAULT.
    if (method != remembered) order[next++] = method;
  }
  return order;
}

std::optional<ConnectedSocket> ConnectToServer(const ServerLocation& location, int port, const ConnectOrder& order,
                                               bool logFamily) {
  for (const CONNECT_METHODS method : order) {
    try {
      ConnectedSocket connected{Open(location, port, method), method, ResultWord(method)};
      // A copy, so that the family suffix reaches the log but not `resultWord`.
      std::string logged = connected.resultWord;
      if (logFamily && method == CONNECT_METHODS::DNSIPV6) logged += " IPV6";
      if (logFamily && method == CONNECT_METHODS::DNSIPV4) logged += " IPV4";
      MDebug::Log(logged);
      return connected;
    } catch (const std::exception& error) {
      MDebug::Log(FailureWord(method) + error.what());
    }
  }
  return std::nullopt;
}
