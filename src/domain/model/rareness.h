// How rare an item or a reward is.
#pragma once

#include <string>
#include <string_view>

#include "host/core/math.h"

class Fields;

enum class Rareness { COMMON, RARE, EPIC, LEGENDARY };

inline constexpr int kRarenessCount = 4;

/// The server's word: "COMMON". A word that is none of the four counts as common.
std::string RarenessWord(Rareness rareness);
Rareness RarenessFromWord(std::string_view word);
/// As the player reads it: "Common".
std::string RarenessLabel(Rareness rareness);
Color RarenessColor(Rareness rareness);

/// A record's "rareness" field. The server sends a word and the game writes a number, so both are read.
void DescribeRareness(Fields& fields, Rareness& rareness);
