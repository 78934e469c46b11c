// Where each character of a text stands.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/text/markup.h"
#include "host/text/text_style.h"

namespace host {

class Font;

struct PlacedCharacter : MarkedCharacter {
  /// Its left end, half way up its line.
  Vec2 position;
  float advance;
};

/// A text broken into lines and aligned in a box.
struct TextLayout {
  TextLayout(std::string_view text, const Font& font, const TextStyle& style, const Rect& box);

  Rect Caret(int index) const;

  TextStyle style;
  Rect box;
  float em;
  float lineHeight;
  /// Spaces and line breaks included, and at the end one more line break, for the caret to stand before.
  std::vector<PlacedCharacter> characters;
  /// Around all the lines.
  Rect extent;
  Vec2 preferredSize{0};

 private:
  void Align(std::span<const std::span<PlacedCharacter>> lines);
};

}  // namespace host
