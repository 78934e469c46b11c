// The stand-in's socket servers on free ports, with a client's TLS settings that trust them.
#pragma once

#include <gtest/gtest.h>

#include "catalog/content.h"
#include "host/net/tls.h"
#include "server/sockets.h"
#include "support/temp_folder.h"

class SocketServersTest : public testing::Test {
 protected:
  static constexpr const char* kName = "game.test";

  SocketServersTest()
      : content(standin::LoadContent(standin::ContentFolder())),
        api(content, folder.Path() + "/accounts.db", 1, 1'800'000'000),
        credentials(standin::MakeCredentials(kName, "secret")),
        servers(standin::ServeSockets(api, credentials, 0, 0)),
        context({.trustRoot = folder.Write("ca.pem", credentials.caPem),
                 .clientCertificate = credentials.clientPkcs12,
                 .certificatePassword = "secret",
                 .serverName = kName}) {}

  const TempFolder folder;
  const standin::Content content;
  standin::Api api;
  const standin::Credentials credentials;
  standin::SocketServers servers;
  const host::TlsContext context;
};
