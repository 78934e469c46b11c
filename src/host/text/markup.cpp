#include "host/text/markup.h"

#include "host/core/string_utils.h"

namespace host {
namespace {

/// Takes a prefix off the text if it is there.
bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Takes an opening tag off the text if it starts with one.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
  std::string_view rest = text;
  if (!Take(rest, "<color=") && !Take(rest, "<color =")) return std::nullopt;
  const std::size_t end = rest.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const auto color = Color::FromHex(rest.substr(0, end));
  if (color) text = rest.substr(end + 1);
  return color;
}

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool obeyTags) {
  std::vector<MarkedCharacter> characters;
  // No more characters than bytes.
  characters.reserve(text.size());
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    if (const auto color = obeyTags ? TakeOpeningTag(text) : std::nullopt) {
      colors.push_back(color);
    } else if (obeyTags && Take(text, "</color>")) {
      if (colors.size() > 1) colors.pop_back();
    } else {
      const std::string_view plain = text.substr(0, text.find('<', 1));
      for (const char32_t code : strings::Decode(plain)) characters.push_back({code, colors.back()});
      text.remove_prefix(plain.size());
    }
  }
  return characters;
}

}  // namespace host
