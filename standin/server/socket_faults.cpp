#include "server/socket_faults.h"

#include <array>
#include <utility>

namespace standin {
namespace {

/// In percent: how often a spell of trouble begins, and how often a new link is refused during one.
constexpr int kSpellPercent = 15;
constexpr int kRefusedLinkPercent = 30;
constexpr std::array kSpellLengths{1, 1, 3, 6};
constexpr std::array kFaults{SocketFault::kLate,        SocketFault::kLate,      SocketFault::kSilent,
                             SocketFault::kDropUnheard, SocketFault::kDropHeard, SocketFault::kGarbage,
                             SocketFault::kGarbage,     SocketFault::kRefusal,   SocketFault::kFailure};
/// Some within the game's patience for an answer, some beyond any that a test would give it.
constexpr std::array kDelaysMs{30, 150, 600, 2500, 6000};
constexpr std::array<const char*, 6> kGarbage{
    "<html>Sign in to this network</html>",
    "[1, 2]",
    R"({"name": "GETMYPLAYER", "parram": {"id": )",
    R"({"name": "SOMETHINGELSE", "message": "", "parram": 7})",
    "{}",
    "\x01\x02\xff\xfe",
};

}  // namespace

int SocketFaults::Use(std::optional<std::uint64_t> newSeed) {
  const std::lock_guard hold(lock);
  seed = newSeed;
  spellLeft = 0;
  if (seed) dice.seed(*seed);
  return std::exchange(made, 0);
}

bool SocketFaults::InSpell() {
  if (!seed) return false;
  if (spellLeft == 0 && std::uniform_int_distribution(0, 99)(dice) < kSpellPercent) {
    spellLeft = kSpellLengths[std::uniform_int_distribution<size_t>(0, kSpellLengths.size() - 1)(dice)];
  }
  return spellLeft > 0;
}

void SocketFaults::Spend() {
  --spellLeft;
  ++made;
}

SocketFault SocketFaults::ForRequest() {
  const std::lock_guard hold(lock);
  if (!InSpell()) return SocketFault::kNone;
  Spend();
  return kFaults[std::uniform_int_distribution<size_t>(0, kFaults.size() - 1)(dice)];
}

SocketFault SocketFaults::ForLink() {
  const std::lock_guard hold(lock);
  // A link let through leaves the spell to its requests, and is no fault.
  if (!InSpell() || std::uniform_int_distribution(0, 99)(dice) >= kRefusedLinkPercent) return SocketFault::kNone;
  Spend();
  return SocketFault::kRefuseLink;
}

std::chrono::milliseconds SocketFaults::Delay() {
  const std::lock_guard hold(lock);
  return std::chrono::milliseconds(kDelaysMs[std::uniform_int_distribution<size_t>(0, kDelaysMs.size() - 1)(dice)]);
}

std::string SocketFaults::GarbageLines(const std::string& typeWord) {
  const std::string text = GarbageText();
  const std::lock_guard hold(lock);
  switch (std::uniform_int_distribution(0, 3)(dice)) {
    case 0:
      // A type word that no answer has.
      return "nonsense\n" + text + "\n";
    case 1:
      // Two empty lines, which end a link.
      return "\n\n";
    default:
      return typeWord + "\n" + text + "\n";
  }
}

std::string SocketFaults::GarbageText() {
  const std::lock_guard hold(lock);
  return kGarbage[std::uniform_int_distribution<size_t>(0, kGarbage.size() - 1)(dice)];
}

}  // namespace standin
