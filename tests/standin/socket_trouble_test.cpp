#include <gmock/gmock.h>

#include <thread>

#include "catalog/content.h"
#include "host/json/json.h"
#include "host/net/tcp.h"
#include "host/net/tls.h"
#include "server/sockets.h"
#include "socket_servers_test.h"
#include "support/temp_folder.h"

namespace {

using host::TlsStream;

constexpr std::chrono::milliseconds kPatience{800};

struct Line {
  std::string command;
  std::string typeWord;
};
/// Reads that need no account, each under a name of its own.
const Line kLines[] = {
    {"PING", "bool"}, {"GETRANKRESETDATE", "string"}, {"GETLANGUAGES", "lngs"}, {"GETALLBELTS", "skins"}};

/// How one request fared. A fault may lose or spoil its answer, but never bring the answer to another request.
struct Tally {
  int answered = 0;
  int lost = 0;
  std::vector<std::string> misnamed;

  void Judge(const Line& line, const std::string& answer) {
    ::Json envelope;
    try {
      envelope = ::Json::Parse(answer);
    } catch (const std::exception&) {
      ++lost;
      return;
    }
    const std::string name = envelope.IsObject() ? envelope["name"].StringOr("") : "";
    const bool another = std::ranges::any_of(kLines, [&](const Line& other) { return other.command == name; });
    if (name == line.command) {
      ++answered;
    } else {
      ++lost;
      if (another) misnamed.push_back(line.command + " got " + name);
    }
  }
};

class SocketTrouble : public SocketServersTest {
 protected:
  std::unique_ptr<TlsStream> Open(int port) {
    auto stream = std::make_unique<TlsStream>(
        host::ConnectAddress("127.0.0.1", port, host::AddressFamily::IPv4, kPatience), context);
    stream->Handshake();
    return stream;
  }

  std::string Faults(const std::string& body) {
    return api.Answer({"POST", "/QuillmarRest/webapi/debug/socketfaults", body, [] { return true; }});
  }

  /// Requests in turn over the line protocol; a link that fails or keeps silent is given up for a new one.
  void OverLines(int first, Tally& tally) {
    std::unique_ptr<TlsStream> stream;
    for (int request = first; request < first + 40; ++request) {
      const Line& line = kLines[request % std::size(kLines)];
      try {
        if (!stream) {
          stream = Open(servers.lines->Port());
          if (!stream->Write("connect;p1;Player;IPV4 SUCCESS\n")) throw std::runtime_error("closed");
        }
        if (!stream->Write(line.command + ";" + line.typeWord + "\n")) throw std::runtime_error("closed");
        std::string header;
        std::string answer;
        if (stream->ReadLine(header, kPatience) != TlsStream::Read::Data) throw std::runtime_error("lost");
        if (stream->ReadLine(answer, kPatience) != TlsStream::Read::Data) throw std::runtime_error("lost");
        // An answer under another type word is dropped by the game, whatever it holds.
        tally.Judge(line, header == line.typeWord ? answer : "");
      } catch (const std::exception&) {
        ++tally.lost;
        stream.reset();
      }
    }
  }

  /// The same over the exchange, whose answer ends with a read of the marker alone or with the link.
  void OverExchange(int first, Tally& tally) {
    std::unique_ptr<TlsStream> stream;
    for (int request = first; request < first + 40; ++request) {
      const Line& line = kLines[request % std::size(kLines)];
      const std::string text = line.command + ";" + line.typeWord;
      try {
        const bool opening = !stream;
        if (opening) stream = Open(servers.exchange->Port());
        if (opening && !stream->Write(std::to_string(text.size()) + "\n")) throw std::runtime_error("closed");
        if (!stream->Write(text)) throw std::runtime_error("closed");
        std::string answer;
        for (;;) {
          std::string chunk;
          const TlsStream::Read read = stream->ReadSome(chunk, 256, kPatience);
          if (read == TlsStream::Read::Closed) {
            stream.reset();
            break;
          }
          if (read != TlsStream::Read::Data) throw std::runtime_error("lost");
          if (chunk == "#####") break;
          answer += chunk;
        }
        tally.Judge(line, answer);
      } catch (const std::exception&) {
        ++tally.lost;
        stream.reset();
      }
    }
  }
};

TEST_F(SocketTrouble, LosesOrSpoilsAnswersButNeverAnswersAnotherRequest) {
  Faults(R"({"seed": 4})");
  std::vector<Tally> tallies(4);
  std::vector<std::thread> players;
  for (int player = 0; player < 2; ++player) {
    players.emplace_back([&, player] { OverLines(player, tallies[player]); });
    players.emplace_back([&, player] { OverExchange(player, tallies[2 + player]); });
  }
  for (std::thread& player : players) player.join();
  const int made = ::Json::Parse(Faults("{}"))["parram"].AsInt();

  int answered = 0;
  int lost = 0;
  for (const Tally& tally : tallies) {
    EXPECT_THAT(tally.misnamed, testing::IsEmpty());
    answered += tally.answered;
    lost += tally.lost;
  }
  EXPECT_EQ(answered + lost, 160);
  EXPECT_GT(made, 0);
  EXPECT_GT(lost, 0);
  EXPECT_GT(answered, lost) << "most requests go through";

  // With the trouble over, every request is answered.
  Tally calm;
  OverLines(0, calm);
  OverExchange(0, calm);
  EXPECT_EQ(calm.answered, 80);
}

}  // namespace
