/*
 * Looks up tints by colour word, with a few deeper shades for tiles that fall back to the shared
 * table.
 */
#include "domain/items/set_colors.h"

#include <map>

namespace {

constexpr Color kPaleYellow{255, 255, 158};
constexpr Color kGreen{158, 255, 92};
constexpr Color kPaleBlue{154, 247, 255};
constexpr Color kGrey{165, 165, 165};

}  // namespace

Color ItemSetColor(std::string_view word) {
  // Built once, on the first call. Its string_view keys point at literals, which outlive it.
  static const std::map<std::string_view, Color> kColors = {
      {"yellow", kPaleYellow},    {"gold", kPaleYellow}, {"fire", kPaleYellow}, {"orange", {255, 190, 94}},
      {"red", {255, 79, 79}},     {"green", kGreen},     {"wind", kGreen},      {"blue", kPaleBlue},
      {"cyan", kPaleBlue},        {"silver", kPaleBlue}, {"water", kPaleBlue},  {"purple", {255, 158, 255}},
      {"brown", {255, 181, 124}}, {"black", kGrey},      {"dan1", kGrey},       {"dan2", kGrey},
  };
  const auto found = kColors.find(word);
  return found == kColors.end() ? Color() : found->second;
}

// Only these three words differ from the item tint: "silver" becomes a dark blue-grey, while
// "cyan" stays pale blue.
Color TileSetColor(std::string_view word) {
  if (word == "yellow") return {255, 255, 90};
  if (word == "gold") return {255, 255, 69};
  if (word == "silver") return {95, 122, 144};
  return ItemSetColor(word);
}
