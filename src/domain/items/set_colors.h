// The colours that a set's colour word stands for. A word that names none is white.
#pragma once

#include <string_view>

#include "host/core/math.h"

/// The tint of an item's texts, and of a belt's name.
Color ItemSetColor(std::string_view word);

/// The tint of a set's tile in a content box, where the yellows and silver are deeper.
Color TileSetColor(std::string_view word);
