// Sprite names that the records share with the views.
#pragma once

#include <algorithm>
#include <string>

namespace sprite_names {

/// The plain sprite for whatever has no picture of its own.
inline constexpr const char* DEFAULT_SPRITE = "Default_Sprite";

/// The name of a country's flag within the folder of flags.
inline std::string FlagOf(std::string countryName) {
  std::ranges::replace(countryName, ' ', '-');
  return countryName;
}

}  // namespace sprite_names
