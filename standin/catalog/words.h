// The game's fixed vocabulary, and the small searches that every table needs.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// A position in `kBeltWords`.
using BeltIndex = int;

inline constexpr std::array kBeltWords{"white",  "yellow", "orange", "red",  "green", "blue",
                                       "purple", "brown",  "black",  "dan1", "dan2"};
inline constexpr BeltIndex kWhiteBelt = 0;
inline constexpr BeltIndex kLastBelt = kBeltWords.size() - 1;

/// Each element is paid for with the particle at the same position.
inline constexpr std::array kElements{"fire", "water", "wind"};
inline constexpr std::array kParticles{"spark", "drop", "leaf", "rock"};

inline constexpr std::array kRarityWords{"COMMON", "RARE", "EPIC", "LEGENDARY"};
inline constexpr std::array kRarityTitles{"Common", "Rare", "Epic", "Legendary"};

/// A position in `kRarityWords`.
using Rarity = int;

inline constexpr int kSecondsPerDay = 86400;

/// The position of a word in a list, or -1.
template <typename Words>
int IndexOf(const Words& words, std::string_view word) {
  const auto found = std::ranges::find(words, word);
  return found == words.end() ? -1 : found - words.begin();
}

template <typename Words>
bool Contains(const Words& words, std::string_view word) {
  return IndexOf(words, word) >= 0;
}

/// The row with that id, or null.
template <typename Rows>
auto* FindById(Rows& rows, std::string_view id) {
  const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row.id == id; });
  return found == rows.end() ? nullptr : &*found;
}

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// False for the later bytes of a letter in UTF-8.
inline bool StartsLetter(char byte) { return (byte & 0xc0) != 0x80; }

std::string Capitalized(std::string word);
std::string Replaced(std::string text, char from, char to);

}  // namespace standin
