// Trouble that the socket transports make when a test asks for it: late answers, links dropped, refusals, failures
// and answers that are no answers. Nothing goes wrong until a seed is given.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace standin {

/// What becomes of one request, or of one new link.
enum class SocketFault {
  kNone,
  /// The answer comes, late.
  kLate,
  /// No answer ever comes, and the link stays open.
  kSilent,
  /// The link is closed once the request has come, and the server never hears of it.
  kDropUnheard,
  /// The server acts on the request, and the link is closed before its answer.
  kDropHeard,
  /// The server acts on the request, and answers with something that is no answer.
  kGarbage,
  /// Refused in words, as a busy server does.
  kRefusal,
  /// The server failed, as its HTTP side says with a 500.
  kFailure,
  /// A new link is closed at once.
  kRefuseLink,
};

/// Chosen by the seed, in spells, so that the tries of one request can all fail. Shared by every link's thread.
class SocketFaults {
 public:
  /// A seed starts its sequence over; none ends the trouble. Gives how many faults the last seed made.
  int Use(std::optional<std::uint64_t> seed);
  SocketFault ForRequest();
  /// `kRefuseLink` or `kNone`.
  SocketFault ForLink();
  std::chrono::milliseconds Delay();
  /// For the line protocol: the two lines that stand where the answer of this type word would.
  std::string GarbageLines(const std::string& typeWord);
  /// For the exchange: the text that stands where the answer would.
  std::string GarbageText();

 private:
  /// Whether a spell of trouble goes on, perhaps beginning now; only `Spend` uses a step of it up.
  bool InSpell();
  void Spend();

  std::mutex lock;
  std::optional<std::uint64_t> seed;
  std::mt19937_64 dice;
  int spellLeft = 0;
  int made = 0;
};

}  // namespace standin
