// The palette of labels.
#pragma once

/// There is one font; these choose only its colour. `DIAMOND` has none, and leaves a label as it is.
enum class FontID { WHITE, YELLOW, RED, GREEN, BLUE, ETCHED, FIRE, WATER, WIND, EARTH, DIAMOND, GRAY };
