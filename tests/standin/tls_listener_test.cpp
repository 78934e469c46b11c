#include <gmock/gmock.h>

#include <pthread.h>

#include <fstream>

#include "host/net/tcp.h"
#include "host/net/tls.h"
#include "server/tls.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kName = "game.test";
constexpr std::chrono::milliseconds kSecond{1000};

/// The process's address space, in bytes.
size_t AddressSpace() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmSize:")) return std::stoul(line.substr(7)) * 1024;
  }
  return 0;
}

size_t ThreadStackSize() {
  pthread_attr_t defaults;
  size_t size = 0;
  pthread_getattr_default_np(&defaults);
  pthread_attr_getstacksize(&defaults, &size);
  pthread_attr_destroy(&defaults);
  return size;
}

TEST(TlsListener, LetsGoOfTheThreadOfEachLinkThatHasEnded) {
  const TempFolder folder;
  const standin::Credentials credentials = standin::MakeCredentials(kName, "secret");
  // Each link is answered once, and then ended by the server.
  standin::TlsListener listener(credentials, 0, [](standin::TlsLink& link) {
    std::string line;
    if (link.ReadLine(line, 2000)) link.Write(line + "\n");
  });
  const host::TlsContext context({.trustRoot = folder.Write("ca.pem", credentials.caPem),
                                  .clientCertificate = credentials.clientPkcs12,
                                  .certificatePassword = "secret",
                                  .serverName = kName});
  const auto visit = [&] {
    host::TlsStream stream(host::ConnectAddress("127.0.0.1", listener.Port(), host::AddressFamily::IPv4, kSecond),
                           context);
    stream.Handshake();
    ASSERT_TRUE(stream.Write("hello\n"));
    std::string line;
    ASSERT_EQ(stream.ReadLine(line, kSecond), host::TlsStream::Read::Data);
    EXPECT_EQ(line, "hello");
    EXPECT_EQ(stream.ReadLine(line, kSecond), host::TlsStream::Read::Closed);
  };
  for (int link = 0; link < 8; ++link) visit();
  const size_t before = AddressSpace();
  constexpr size_t kLinks = 60;
  for (size_t link = 0; link < kLinks; ++link) visit();
  // A thread that is never joined keeps its stack, and a server that runs for a day would run out of them.
  EXPECT_LT(AddressSpace(), before + kLinks / 4 * ThreadStackSize());
}

}  // namespace
