// The stand-in's socket ports against slow, endless and many senders.
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>

#include <fstream>
#include <thread>

#include "catalog/content.h"
#include "host/json/json.h"
#include "host/net/tcp.h"
#include "host/net/tls.h"
#include "server/sockets.h"
#include "server/tls.h"
#include "socket_servers_test.h"
#include "support/temp_folder.h"

namespace {

using host::TlsStream;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

int Threads() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
  }
  return 0;
}

/// Whether the server closes a plain connection within the time, reading and dropping what it sends.
bool ClosedWithin(const host::Socket& socket, std::chrono::milliseconds time) {
  const Clock::time_point until = Clock::now() + time;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd waiting{.fd = socket.Fd(), .events = POLLIN, .revents = 0};
    if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    if (::recv(socket.Fd(), buffer, sizeof(buffer), 0) <= 0) return true;
  }
}

class SocketLimits : public SocketServersTest {
 protected:
  int LinePort() const { return servers.lines->Port(); }
  int ExchangePort() const { return servers.exchange->Port(); }

  host::Socket Plain(int port) const { return host::ConnectAddress("127.0.0.1", port, host::AddressFamily::IPv4, 1s); }

  std::unique_ptr<TlsStream> Open(int port) const {
    auto stream = std::make_unique<TlsStream>(Plain(port), context);
    stream->Handshake();
    return stream;
  }

  /// A link of the line protocol, greeted.
  std::unique_ptr<TlsStream> Greeted() const {
    auto stream = Open(LinePort());
    stream->Write("connect;p1;Player;IPV4 SUCCESS\n");
    return stream;
  }

  /// Whether a ping on the link is answered within the time.
  static bool Pinged(TlsStream& stream, std::chrono::milliseconds time = 1500ms) {
    std::string header;
    std::string answer;
    return stream.Write("PING;bool\n") && stream.ReadLine(header, time) == TlsStream::Read::Data &&
           stream.ReadLine(answer, time) == TlsStream::Read::Data && answer.find("\"PING\"") != std::string::npos;
  }

  /// Whether the server ends the link within the time, without answering.
  static bool Ends(TlsStream& stream, std::chrono::milliseconds time) {
    std::string line;
    return stream.ReadLine(line, time) == TlsStream::Read::Closed;
  }
};

// Links that say nothing, or trickle a request that never ends, take a thread each only up to a bound, and give way to
// a new link; each is let go by the same time rule as a REST request.
TEST_F(SocketLimits, BoundTheLinksAndServeTheOthersMeanwhile) {
  const int before = Threads();
  std::vector<host::Socket> silent;
  std::vector<std::unique_ptr<TlsStream>> trickling;
  for (int sender = 0; sender < 100; ++sender) {
    silent.push_back(Plain(sender % 2 ? LinePort() : ExchangePort()));
  }
  for (int sender = 0; sender < 40; ++sender) {
    trickling.push_back(sender % 2 ? Greeted() : Open(ExchangePort()));
    trickling.back()->Write(sender % 2 ? "GETMYPLAYER;pla" : "4");
  }
  std::this_thread::sleep_for(300ms);
  EXPECT_LT(Threads() - before, 2 * 48 + 4);

  const auto start = Clock::now();
  const auto honest = Greeted();
  EXPECT_TRUE(Pinged(*honest));
  EXPECT_LT(Clock::now() - start, 1500ms);
  for (const auto& sender : trickling) EXPECT_TRUE(Ends(*sender, 3s));
  for (const auto& sender : silent) EXPECT_TRUE(ClosedWithin(sender, 3s));
}

// A request must come whole within 2 s of its first byte, with no silence over 1 s; a link's first request, the
// handshake included, within 2 s of its acceptance. A link that has been answered may wait for its next request.
TEST_F(SocketLimits, GiveARequestTheTimeThatRestGives) {
  const auto byteBySecond = Greeted();
  const auto pausing = Greeted();
  const auto unshaken = Plain(LinePort());
  const auto answered = Greeted();
  ASSERT_TRUE(Pinged(*answered));
  const auto start = Clock::now();
  pausing->Write("PI");
  for (const char byte : std::string("GETMYPLAYER;player;p1")) {
    byteBySecond->Write(std::string(1, byte));
    std::this_thread::sleep_for(400ms);
    if (Clock::now() - start > 3s) break;
  }
  EXPECT_TRUE(Ends(*byteBySecond, 100ms));
  EXPECT_TRUE(Ends(*pausing, 100ms));
  EXPECT_TRUE(ClosedWithin(unshaken, 100ms));
  // One that comes in pieces well within the time is answered.
  ASSERT_TRUE(answered->Write("PI"));
  std::this_thread::sleep_for(600ms);
  ASSERT_TRUE(answered->Write("NG;bool\n"));
  std::string header;
  EXPECT_EQ(answered->ReadLine(header, 1s), TlsStream::Read::Data);
  EXPECT_EQ(header, "bool");
}

// A line without an end is read no further than the longest line, on either port: the server then ends the link.
TEST_F(SocketLimits, ReadALineOnlyUpToItsBound) {
  const std::string piece(16 * 1024, '7');
  for (const int port : {LinePort(), ExchangePort()}) {
    const auto stream = port == LinePort() ? Greeted() : Open(port);
    bool written = true;
    for (int sent = 0; sent < 64 && written; ++sent) written = stream->Write(piece);
    EXPECT_FALSE(written && !Ends(*stream, 1s)) << port;
  }
  // A long line within the bound is read, and refused as a line of no operation.
  const auto stream = Greeted();
  ASSERT_TRUE(stream->Write(std::string(60 * 1024, 'X') + "\n"));
  std::string header;
  std::string answer;
  ASSERT_EQ(stream->ReadLine(header, 2s), TlsStream::Read::Data);
  ASSERT_EQ(stream->ReadLine(answer, 2s), TlsStream::Read::Data);
  EXPECT_THAT(answer, testing::HasSubstr("Unknown operation"));
}

TEST_F(SocketLimits, ReadALengthOfDigitsOnly) {
  for (const std::string length : {"9abc", " 9", "+9", "9 ", "0x9", ""}) {
    const auto stream = Open(ExchangePort());
    stream->Write(length + "\nPING;bool");
    EXPECT_TRUE(Ends(*stream, 2s)) << '"' << length << '"';
  }
  const auto stream = Open(ExchangePort());
  stream->Write("9\nPING;bool");
  std::string answer;
  EXPECT_EQ(stream->ReadSome(answer, 4096, 2s), TlsStream::Read::Data);
  EXPECT_THAT(answer, testing::HasSubstr("\"PING\""));
}

// A link that has waited for room longer than a request's time, behind one that is being answered slowly, still gets
// a moment for its handshake and its first request, as a REST request that waited for a worker does.
TEST_F(SocketLimits, GiveALinkThatWaitedForRoomAMomentStill) {
  const standin::TlsListener listener(credentials, 0,
                                      [](standin::TlsLink& link) {
                                        std::string line;
                                        if (!link.ReadLine(line, 1000)) return;
                                        if (line == "SLOW") std::this_thread::sleep_for(2600ms);
                                        link.Write(line + "\n");
                                      },
                                      {.links = 1});
  const auto slow = Open(listener.Port());
  ASSERT_TRUE(slow->Write("SLOW\n"));
  std::this_thread::sleep_for(200ms);

  const host::TlsContext patient({.trustRoot = folder.Path() + "/ca.pem",
                                  .clientCertificate = credentials.clientPkcs12,
                                  .certificatePassword = "secret",
                                  .serverName = kName,
                                  .handshakeTimeout = 10s});
  TlsStream late(Plain(listener.Port()), patient);
  late.Handshake();
  ASSERT_TRUE(late.Write("HELLO\n"));
  std::string answer;
  EXPECT_EQ(late.ReadLine(answer, 1s), TlsStream::Read::Data);
  EXPECT_EQ(answer, "HELLO");
}

}  // namespace
