// The HTTP side of the server.
#pragma once

#include <string>

namespace standin {

class Api;

/// Listens on the loopback address, prints "listening on PORT" and serves for good. An empty token lets everyone in.
void Serve(Api& api, int port, const std::string& token);

}  // namespace standin
