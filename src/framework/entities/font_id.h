// The palette of the game's labels.
#pragma once

/// There is only one font: each of these stands for a colour.
enum class FontID { WHITE, YELLOW, RED, GREEN, BLUE, ETCHED, FIRE, WATER, WIND, EARTH, DIAMOND, GRAY };
