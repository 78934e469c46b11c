// The colour tags within a text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/core/math.h"

namespace host {

struct MarkedCharacter {
  char32_t code;
  /// None outside all tags.
  std::optional<Color> color;
};

/// The characters to show. With `obeyTags`, `<color=#…>` and `</color>` are taken out; any other "<" is a character.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool obeyTags);

}  // namespace host
