/*
 * Runs the network classes against real sockets on this machine. The fixture starts a server that
 * echoes lines over TLS and prepares settings it accepts; a test opens a stream with these, or
 * with a copy that has one thing wrong. Reading and writing, the bound on a line, refusals by
 * either side and shutting down are covered this way. Plain connections, datagrams and mail have
 * short tests of their own.
 */
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "host/net/mail.h"
#include "host/net/tcp.h"
#include "host/net/tls.h"
#include "server/tls.h"
#include "support/temp_folder.h"

namespace {

using host::TlsStream;
using testing::HasSubstr;

constexpr const char* kName = "game.test";
constexpr std::chrono::milliseconds kSecond{1000};

/// A server that echoes each line, and the settings of a client that it accepts.
class Tls : public testing::Test {
 protected:
  // The order of the members matters: the credentials must exist before the server that is started
  // with them. Port 0 lets the system choose a free one, which Open asks for.
  Tls()
      : credentials(standin::MakeCredentials(kName, "secret")), echo(credentials, 0, [](standin::TlsLink& link) {
          std::string line;
          while (link.ReadLine(line, 2000)) link.Write(line + "\n");
        }) {
    settings.trustRoot = folder.Write("ca.pem", credentials.caPem);
    settings.clientCertificate = credentials.clientPkcs12;
    settings.certificatePassword = "secret";
    settings.serverName = kName;
  }

  std::unique_ptr<TlsStream> Open(const host::TlsSettings& with) {
    // The context ends with this function, while the stream it was used for is returned and goes
    // on.
    const host::TlsContext context(with);
    auto stream = std::make_unique<TlsStream>(
        host::ConnectAddress("127.0.0.1", echo.Port(), host::AddressFamily::IPv4, kSecond), context);
    // Throws if the server is refused, which is what the tests of trust and name rely on.
    stream->Handshake();
    return stream;
  }

  TempFolder folder;
  standin::Credentials credentials;
  standin::TlsListener echo;
  host::TlsSettings settings;
};

TEST_F(Tls, ReadsAndWritesFromTwoThreadsAtOnce) {
  const auto stream = Open(settings);
  constexpr int kLines = 200;
  // The echoes are read while later lines are still being written, so both directions are in use
  // together.
  std::thread writer([&] {
    for (int i = 0; i < kLines; ++i) ASSERT_TRUE(stream->Write("line " + std::to_string(i) + "\n"));
  });
  std::string line;
  for (int i = 0; i < kLines; ++i) {
    ASSERT_EQ(stream->ReadLine(line, kSecond), TlsStream::Read::Data);
    EXPECT_EQ(line, "line " + std::to_string(i));
  }
  writer.join();
}

// A line may reach its bound, in as many pieces as it comes, and one past it ends the reading.
TEST_F(Tls, ReadsALineOnlyUpToItsBound) {
  const auto stream = Open(settings);
  ASSERT_TRUE(stream->Write(std::string(4096, 'a') + "\r\n" + std::string(5000, 'b') + "\n"));
  std::string line;
  // 4096 letters and the "\r" make 4097 bytes, so the line fits even with the "\r" counted, and it
  // is returned without it. The second line, of 5000, does not fit.
  ASSERT_EQ(stream->ReadLine(line, kSecond, 4097), TlsStream::Read::Data);
  EXPECT_EQ(line, std::string(4096, 'a'));
  EXPECT_EQ(stream->ReadLine(line, kSecond, 4097), TlsStream::Read::TooLong);
}

TEST_F(Tls, RefusesAServerThatIsNotTrustedOrNotTheOneNamed) {
  host::TlsSettings untrusted = settings;
  // The name is the same but the authority is another, so trust is the one thing that fails.
  untrusted.trustRoot = folder.Write("other.pem", standin::MakeCredentials(kName, "x").caPem);
  EXPECT_THAT([&] { Open(untrusted); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("certificate")));

  host::TlsSettings misnamed = settings;
  // Here the authority is right and the name alone is wrong.
  misnamed.serverName = "other.test";
  EXPECT_THAT([&] { Open(misnamed); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("mismatch")));
}

TEST_F(Tls, IsRefusedWithoutTheClientCertificateOfTheServersAuthority) {
  // First no certificate at all, then one from another authority. The latter has the password from
  // the settings, so it can be opened and it is left to the server to turn it down.
  for (const std::string& certificate : {std::string(), standin::MakeCredentials("x", "secret").clientPkcs12}) {
    host::TlsSettings stranger = settings;
    stranger.clientCertificate = certificate;
    // With TLS 1.3 the client's half of the handshake may end before the server has looked at its certificate.
    try {
      const auto stream = Open(stranger);
      stream->Write("hello\n");
      std::string line;
      // Whether Open throws or the read fails, the line must not come back.
      EXPECT_NE(stream->ReadLine(line, kSecond), TlsStream::Read::Data);
    } catch (const std::runtime_error&) {
    }
  }
}

TEST_F(Tls, ShuttingDownEndsAReadThatWaitsOnAnotherThread) {
  const auto stream = Open(settings);
  std::thread reader([&] {
    std::string line;
    EXPECT_EQ(stream->ReadLine(line, std::chrono::seconds(30)), TlsStream::Read::Closed);
  });
  // Gives the reader time to be waiting before the shutdown.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto before = std::chrono::steady_clock::now();
  stream->Shutdown();
  reader.join();
  // Far below the reader's 30 seconds, so it was the shutdown that woke it and not its own time
  // limit.
  EXPECT_LT(std::chrono::steady_clock::now() - before, kSecond);
}

TEST(Tcp, SaysWhyAConnectionFails) {
  // Nothing listens on the discard port of this machine.
  EXPECT_THAT([] { host::ConnectAddress("127.0.0.1", 9, host::AddressFamily::IPv4, kSecond); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("refused")));
  // An IPv6 address does not fit the IPv4 family asked for, and an empty host name is an error
  // too.
  EXPECT_THROW(host::ConnectAddress("::1", 9, host::AddressFamily::IPv4, kSecond), std::runtime_error);
  EXPECT_THROW(host::ConnectResolved("", 9, host::AddressFamily::Any, kSecond), std::runtime_error);
}

TEST(Datagrams, CarryOneDatagramEachWay) {
  const int peer = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof(address);
  ASSERT_EQ(bind(peer, reinterpret_cast<sockaddr*>(&address), length), 0);
  // Port 0 had the system pick one at bind, so the real number has to be asked for.
  getsockname(peer, reinterpret_cast<sockaddr*>(&address), &length);

  const host::Datagrams datagrams("127.0.0.1", ntohs(address.sin_port));
  // Nothing has been sent yet, so the wait runs out and gives no value rather than an empty text.
  EXPECT_FALSE(datagrams.Receive(std::chrono::milliseconds(10)).has_value());
  ASSERT_TRUE(datagrams.Send("ping"));
  char got[16] = {};
  sockaddr_in sender{};
  socklen_t senderLength = sizeof(sender);
  // Keeps the sender's address, which is where the answer must go. The zeroed buffer ends the four
  // bytes as a string.
  ASSERT_EQ(recvfrom(peer, got, sizeof(got), 0, reinterpret_cast<sockaddr*>(&sender), &senderLength), 4);
  EXPECT_STREQ(got, "ping");
  sendto(peer, "pong", 4, 0, reinterpret_cast<sockaddr*>(&sender), senderLength);
  std::string from;
  EXPECT_EQ(datagrams.Receive(std::chrono::seconds(1), &from), "pong");
  EXPECT_EQ(from, "127.0.0.1");
  close(peer);
}

// Empty settings name no relay, and the result is false rather than an exception.
TEST(Mail, SendsNothingWithoutARelay) { EXPECT_FALSE(host::SendMail({}, "subject", "body")); }

}  // namespace
