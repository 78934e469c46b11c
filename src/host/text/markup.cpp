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

/// Adds the characters of a text in one colour: plain ASCII as it is, the rest from the first other byte on decoded.
void AddPlain(std::string_view text, std::optional<Color> color, std::vector<MarkedCharacter>& characters) {
  std::size_t ascii = 0;
  while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) {
    characters.push_back({static_cast<unsigned char>(text[ascii++]), color});
  }
  if (ascii == text.size()) return;
  for (const char32_t code : strings::Decode(text.substr(ascii))) characters.push_back({code, color});
}

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool obeyTags) {
  std::vector<MarkedCharacter> characters;
  // No more characters than bytes.
  characters.reserve(text.size());
  // Most texts hold no tag.
  if (!obeyTags || text.find('<') == std::string_view::npos) {
    AddPlain(text, std::nullopt, characters);
    return characters;
  }
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    if (const auto color = TakeOpeningTag(text)) {
      colors.push_back(color);
    } else if (Take(text, "</color>")) {
      if (colors.size() > 1) colors.pop_back();
    } else {
      const std::string_view plain = text.substr(0, text.find('<', 1));
      AddPlain(plain, colors.back(), characters);
      text.remove_prefix(plain.size());
    }
  }
  return characters;
}

}  // namespace host
