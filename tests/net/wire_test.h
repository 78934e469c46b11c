// The game connected to a web server on this machine, in either of its configurations.
#pragma once

#include <atomic>

#include "support/loopback_server.h"
#include "support/net_test.h"

/// Made before the engine, which must be given the server's certificate.
struct WithServer {
  explicit WithServer(LoopbackServer::Protocol protocol)
      : server([this](const LoopbackServer::Request& request) { return respond(request); }, protocol) {}

  std::function<LoopbackServer::Answer(const LoopbackServer::Request&)> respond = [](const auto&) {
    return LoopbackServer::Answer{.body = R"({"parram": true})"};
  };
  LoopbackServer server;
};

/// Plain HTTP goes to the local machine, and HTTPS to the main server of production.
class WireTest : protected WithServer, public NetTest, public testing::WithParamInterface<LoopbackServer::Protocol> {
 protected:
  using Protocol = LoopbackServer::Protocol;

  WireTest() : WithServer(GetParam()), NetTest(IsSecure() ? server.CertificateFile() : "") {
    Config& config = Config::Current();
    config.clientToken = "SixteenLetterKey";
    if (IsSecure()) {
      config.mainServerAddress.domain = fmt::format("localhost:{}", server.Port());
    } else {
      config.UseLocalServer(server.Port());
    }
    MPlayerPrefs::Instance().SetPlayerID("p1");
  }

  static bool IsSecure() { return GetParam() == Protocol::Https; }
};

inline auto BothProtocols() { return testing::Values(LoopbackServer::Protocol::Http, LoopbackServer::Protocol::Https); }
