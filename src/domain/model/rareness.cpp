/*
 * Converts a rareness between its enum value, the server's word, the player's label and a color.
 * Four parallel tables are indexed by the enum's value, so a new or reordered member has to change
 * all of them together.
 */
#include "domain/model/rareness.h"

#include <algorithm>

#include "domain/constants/constants.h"
#include "domain/model/record.h"

namespace {

constexpr std::array kWords{"COMMON", "RARE", "EPIC", "LEGENDARY"};
constexpr std::array kNumbers{"0", "1", "2", "3"};
constexpr std::array kLabels{CONSTANTS::RARITY_Common, CONSTANTS::RARITY_Rare, CONSTANTS::RARITY_Epic,
                             CONSTANTS::RARITY_Legendary};
constexpr std::array kColors{CONSTANTS::COLOR_COMMON, CONSTANTS::COLOR_RARE, CONSTANTS::COLOR_EPIC,
                             CONSTANTS::COLOR_LEGENDARY};

}  // namespace

std::string RarenessWord(Rareness rareness) { return kWords.at(int(rareness)); }

Rareness RarenessFromWord(std::string_view word) { return Rareness(std::max(CONSTANTS::IndexOf(kWords, word), 0)); }

std::string RarenessLabel(Rareness rareness) { return kLabels.at(int(rareness)); }

Color RarenessColor(Rareness rareness) { return kColors.at(int(rareness)); }

void DescribeRareness(Fields& fields, Rareness& rareness) {
  std::string text;
  fields.ReadOnly("rareness", text);
  if (fields.IsReading()) {
    // A JSON number arrives here as text, so 2 becomes "2", matches position 2 and gives EPIC.
    // Text that is neither digit nor known word ends as COMMON.
    const int number = CONSTANTS::IndexOf(kNumbers, text);
    rareness = number >= 0 ? Rareness(number) : RarenessFromWord(text);
  }
  fields.WriteOnly("rareness", rareness);
}
