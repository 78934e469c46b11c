#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

#include "standin_test.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::string_view kPing = "GET /QuillmarRest/webapi/server/ping HTTP/1.1\r\nHost: standin\r\n";
constexpr std::string_view kAnswerEnd = "\r\n0\r\n\r\n";

/// A plain socket to the server, for requests that no HTTP client sends.
class RawConnection {
 public:
  explicit RawConnection(int port) : handle(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      throw std::runtime_error("Cannot connect");
    }
  }
  RawConnection(const RawConnection&) = delete;
  ~RawConnection() { close(handle); }

  /// False once the server has stopped reading.
  bool Send(std::string_view bytes) const {
    return send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  /// What arrives until an answer has ended or the server has closed the connection, waiting at most `patience`.
  std::string Receive(Clock::duration patience = 10s) const {
    const auto until = Clock::now() + patience;
    std::string received;
    char buffer[4096];
    while (!received.ends_with(kAnswerEnd) && IsReadableBefore(until)) {
      const ssize_t got = recv(handle, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      received.append(buffer, got);
    }
    return received;
  }

  /// Whether the server ends the connection within `patience`, whatever it sends before.
  bool IsClosedWithin(Clock::duration patience) const {
    const auto until = Clock::now() + patience;
    char buffer[4096];
    while (IsReadableBefore(until)) {
      if (recv(handle, buffer, sizeof(buffer), 0) <= 0) return true;
    }
    return false;
  }

 private:
  bool IsReadableBefore(Clock::time_point until) const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd watched{.fd = handle, .events = POLLIN, .revents = 0};
    return left > 0 && poll(&watched, 1, static_cast<int>(left)) == 1;
  }

  int handle;
};

/// The envelope inside a raw answer.
Json Envelope(const std::string& answer) {
  const size_t start = answer.find('{');
  const size_t end = answer.rfind('}');
  if (start == std::string::npos || end == std::string::npos) throw std::runtime_error("No envelope in: " + answer);
  return Json::Parse(answer.substr(start, end - start + 1));
}

TEST(Token, MustBeTheWholeHeader) {
  const StandinServer guarded({.token = "sixteenletterkey"});
  const auto ping = [&](std::string_view authorization) {
    const RawConnection connection(guarded.Port());
    connection.Send(fmt::format("{}Authorization: {}\r\n\r\n", kPing, authorization));
    return Envelope(connection.Receive());
  };
  EXPECT_THAT(ping("application/json.sixteenletterkey"), IsConfirmed());
  using namespace std::string_view_literals;
  EXPECT_THAT(ping("application/json.sixteenletterkey\0anything"sv), IsRefusal("token"));
}

TEST(Limits, ABodyIsRefusedOnceItPassesTheLimit) {
  const StandinServer server;
  const std::string chunk = fmt::format("4000\r\n{}\r\n", std::string(0x4000, 'x'));
  const std::vector<std::pair<std::string, std::string>> requests{
      {"Transfer-Encoding: chunked", chunk},
      {"Content-Length: 1000000000", std::string(0x4000, 'x')},
  };
  for (const auto& [header, piece] : requests) {
    const RawConnection connection(server.Port());
    connection.Send(fmt::format("POST /QuillmarRest/webapi/debug/loaderror HTTP/1.1\r\n{}\r\n\r\n", header));
    // Far more than the limit, yet not the whole body, so that only a server that stops early has answered.
    for (int sent = 0; sent < 128 && connection.Send(piece); ++sent) continue;
    EXPECT_THAT(Envelope(connection.Receive(3s)), IsRefusal("too large")) << header;
    EXPECT_TRUE(connection.IsClosedWithin(1s)) << header;
  }
  EXPECT_THAT(server.Get("server/ping"), IsConfirmed());
}

TEST(Limits, AConnectionServesRequestsInTurnAndEndsWhenIdle) {
  const StandinServer server;
  const RawConnection connection(server.Port());
  for (int request = 0; request < 3; ++request) {
    connection.Send(std::string(kPing) + "\r\n");
    EXPECT_THAT(Envelope(connection.Receive()), IsConfirmed()) << request;
  }
  EXPECT_TRUE(connection.IsClosedWithin(4s));
}

TEST(Limits, SlowSendersDoNotHoldTheWorkers) {
  const StandinServer server;
  const std::vector<std::string> beginnings{
      "",
      std::string(kPing) + "X-Slow: ",
      "POST /QuillmarRest/webapi/player/create HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"name\"",
  };
  // Well past the workers that the library gives a machine.
  const int senders = 3 * static_cast<int>(std::max(8u, std::thread::hardware_concurrency()));
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int sender = 0; sender < senders; ++sender) {
    slow.push_back(std::make_unique<RawConnection>(server.Port()));
    slow.back()->Send(beginnings[sender % beginnings.size()]);
  }
  std::atomic<bool> pinged = false;
  std::thread trickle([&] {
    while (!pinged) {
      for (size_t sender = 1; sender < slow.size(); sender += beginnings.size()) slow[sender]->Send("x");
      std::this_thread::sleep_for(100ms);
    }
  });

  httplib::Client client("127.0.0.1", server.Port());
  client.set_read_timeout(15s);
  const auto start = Clock::now();
  const httplib::Result answer = client.Get("/QuillmarRest/webapi/server/ping");
  const auto waited = Clock::now() - start;
  pinged = true;
  trickle.join();

  ASSERT_TRUE(answer);
  EXPECT_THAT(Json::Parse(answer->body), IsConfirmed());
  EXPECT_LT(waited, 5s);
  for (const auto& sender : slow) EXPECT_TRUE(sender->IsClosedWithin(3s));
}

}  // namespace
