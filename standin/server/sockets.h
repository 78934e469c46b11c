// The two socket transports of the game server: a line protocol, and an exchange of length-prefixed texts. Both map
// each request onto the same operations as the REST interface.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/api.h"
#include "server/tls.h"

namespace standin {

/// A request line's fields as the REST request that the operations table knows; nothing for an unknown command.
std::optional<Request> RequestForLine(const std::vector<std::string>& fields);
/// The envelope that a REST answer becomes over a socket: named for the command, and with the line's own payload
/// where the line protocol answers with less than REST.
std::string SocketAnswer(const std::vector<std::string>& fields, const std::string& restAnswer);
/// The answer to one request text, for either transport.
std::string AnswerLine(Api& api, const std::string& text);

/// Both listeners; each port is 0 when not asked for.
struct SocketServers {
  std::unique_ptr<TlsListener> lines;
  std::unique_ptr<TlsListener> exchange;
};

SocketServers ServeSockets(Api& api, const Credentials& credentials, std::optional<int> linePort,
                           std::optional<int> exchangePort);

}  // namespace standin
