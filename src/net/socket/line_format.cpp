/*
 * Joins a request's fields into one text and judges the type words of answers: a table decides
 * whether a word is known, and a folding of synonyms decides whether two words stand for the same
 * record.
 */
#include "net/socket/line_format.h"

#include <algorithm>
#include <array>

namespace {

// "challenges" is missing on purpose: the client has never read that answer.
constexpr std::array<std::string_view, 43> kTypeWords = {
    "bool", "string", "int", "player", "ability", "abilities", "cba", "cbs", "cbc", "character", "characters", "chest",
    "chests", "freechests", "medalchests", "chestorder", "elixir", "elixirs", "skin", "skins", "reward", "rewards",
    "tournaments", "shop", "chatwithfriend", "chats", "ranks", "presets", "medals", "gifts", "players", "aisholder",
    "notifications", "achievements", "serverlist", "allserverlist", "ai", "lngs", "lng", "end",
    // Added with the operations that came after the first table.
    "dailyrewards", "chestdeffinitions", "tournamentsinfo"};

std::string_view RecordFamily(std::string_view word) {
  if (word == "end") return "bool";
  if (word == "allserverlist") return "serverlist";
  return word;
}

}  // namespace

// An empty field keeps its place, so {"A", "", "B"} gives "A;;B". Nothing follows the last field,
// and an empty list gives an empty text.
std::string FormServerString(const std::vector<std::string>& parrams) {
  std::string line;
  for (size_t index = 0; index < parrams.size(); ++index) {
    if (index > 0) line += ';';
    std::string field = parrams[index];
    std::replace_if(
        field.begin(), field.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; }, ' ');
    line += field;
  }
  return line;
}

bool IsKnownTypeWord(std::string_view word) {
  return std::find(kTypeWords.begin(), kTypeWords.end(), word) != kTypeWords.end();
}

// The table is not consulted here: "end" matches "bool" through the folding, and two equal unknown
// words match as well.
bool SameRecordType(std::string_view stored, std::string_view expected) {
  return RecordFamily(stored) == RecordFamily(expected);
}
