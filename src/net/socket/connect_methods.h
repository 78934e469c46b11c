// The ways of reaching a game server's socket, tried in turn until one answers.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "domain/servers/server_location.h"
#include "host/net/tcp.h"

enum class CONNECT_METHODS { NONE = 0, IPV4 = 1, IPV6 = 2, DNSIPV4 = 3, DNSIPV6 = 4, DNSDEFAULT = 5 };

using ConnectOrder = std::array<CONNECT_METHODS, 5>;

/// With nothing remembered, the first order; otherwise the remembered method first and the others after it.
ConnectOrder ConnectionOrder(CONNECT_METHODS remembered);

struct ConnectedSocket {
  host::Socket socket;
  CONNECT_METHODS method = CONNECT_METHODS::NONE;
  /// "IPV4 SUCCESS", "IPV6 SUCCESS" or "DNS SUCCESS".
  std::string resultWord;
};

/// Tries the methods of `order` on the location's addresses, logging each; nothing when none connects. The exchange's
/// log names the family that name resolution connected with.
std::optional<ConnectedSocket> ConnectToServer(const ServerLocation& location, int port, const ConnectOrder& order,
                                               bool logFamily = false);
