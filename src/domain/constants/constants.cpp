#include "domain/constants/constants.h"

#include <algorithm>

#include "domain/constants/constants_valute.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"

namespace {

struct BeltFacts {
  int firstMedal;
  const char* fullName;
  const char* chapter;
  Color color;
};

constexpr int kBeltCount = CONSTANTS::BELTS.size();

constexpr std::array<BeltFacts, kBeltCount> kBeltFacts{{
    {0, "White Belt", "Chapter I: A New Seed", {255, 255, 255}},
    {8, "Yellow Belt", "Chapter II: The First Light", {255, 255, 42}},
    {20, "Orange Belt", "Chapter III: Golden Sun", {255, 123, 42}},
    {61, "Red Belt", "Chapter IV: Crimson Sun", {240, 65, 65}},
    {142, "Green Belt", "Chapter V: The Growth", {59, 227, 37}},
    {412, "Blue Belt", "Chapter VI: Endless Sky", {26, 85, 255}},
    {919, "Purple Belt", "Chapter VII: Scarlet Dawn", {157, 0, 255}},
    {1898, "Brown Belt", "Chapter VIII: Ripening", {141, 68, 11}},
    {3868, "Black Belt", "Chapter IX: Beyond the Dark", {60, 60, 60}},
    {8477, "Dan 1 Belt", "Chapter X: Secret Knowledge", {60, 60, 60}},
    {17940, "Dan 2 Belt", "Chapter XI: Forbidden Arts", {255, 255, 255}},
}};

constexpr BeltFacts kNoBelt{0, "ERROR", "No More Chapters", {255, 255, 255}};

constexpr std::array kElements{CONSTANTS::FIRE, CONSTANTS::WATER, CONSTANTS::WIND, CONSTANTS::EARTH};
constexpr std::array kParticles{CONSTANTS_VALUTE::SPARK, CONSTANTS_VALUTE::DROP, CONSTANTS_VALUTE::LEAF,
                                CONSTANTS_VALUTE::ROCK};

int BeltIndex(std::string_view belt) { return CONSTANTS::IndexOf(CONSTANTS::BELTS, belt); }

int NextBeltIndex(std::string_view belt) { return std::min(BeltIndex(belt) + 1, kBeltCount - 1); }

const BeltFacts& FactsOf(std::string_view belt) {
  const int index = BeltIndex(belt);
  return index < 0 ? kNoBelt : kBeltFacts[index];
}

std::string Counterpart(std::string_view word, std::span<const char* const> from, std::span<const char* const> to) {
  const int index = CONSTANTS::IndexOf(from, word);
  return index < 0 ? std::string(word) : to[index];
}

}  // namespace

int CONSTANTS::IndexOf(std::span<const char* const> words, std::string_view word) {
  const auto found = std::find(words.begin(), words.end(), word);
  return found == words.end() ? -1 : int(found - words.begin());
}

std::string CONSTANTS::getBelt(int medals) {
  int index = kBeltCount - 1;
  while (index > 0 && medals < kBeltFacts[index].firstMedal) --index;
  return BELTS[index];
}

std::string CONSTANTS::getNextBelt(std::string_view belt) { return BELTS[NextBeltIndex(belt)]; }

std::string CONSTANTS::getNextBeltId(std::string_view belt) { return BELT_IDS[NextBeltIndex(belt)]; }

std::string CONSTANTS::getNextBeltIcon(std::string_view belt) { return BELT_ICONS[NextBeltIndex(belt)]; }

std::string CONSTANTS::getBeltId(std::string_view belt) { return BELT_IDS.at(BeltIndex(belt)); }

int CONSTANTS::getBeltLvl(std::string_view belt) {
  const int index = BeltIndex(belt);
  return index < 0 ? kBeltCount : index + 1;
}

bool CONSTANTS::isOverBelt(std::string_view beltToSee, std::string_view playerBelt) {
  return std::max(BeltIndex(playerBelt), 0) >= BeltIndex(beltToSee);
}

bool CONSTANTS::isBelt(std::string_view title) {
  return std::ranges::any_of(BELTS, [&](const char* belt) { return title.starts_with(belt); });
}

std::string CONSTANTS::getBeltFullName(std::string_view belt) { return FactsOf(belt).fullName; }

std::string CONSTANTS::getChapterName(std::string_view belt) { return FactsOf(belt).chapter; }

Color CONSTANTS::getBeltColor(std::string_view belt) { return FactsOf(belt).color; }

std::string CONSTANTS::GET_DEBUG_BELT(int index) {
  const bool hasDebugName = index >= 0 && index < kBeltCount - 1;
  return hasDebugName ? strings::ToUpper(BELTS[index]) + "_BELT" : "ERROR";
}

std::string CONSTANTS::ParticleToElement(std::string_view type) { return Counterpart(type, kParticles, kElements); }

std::string CONSTANTS::ElementToParticle(std::string_view type) { return Counterpart(type, kElements, kParticles); }

std::int64_t CONSTANTS::CurrentTimeMillis() { return CurrentTimeInSecounds() * 1000; }

std::int64_t CONSTANTS::CurrentTimeInSecounds() { return host::clock::Now(); }
