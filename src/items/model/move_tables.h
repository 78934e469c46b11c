// What the client knows of each move beside the values that the server sends.
#pragma once

#include <optional>
#include <string_view>

#include "host/core/math.h"

struct MoveGains {
  int fireBase = 1;
  int waterBase = 1;
  int windBase = 1;
  /// How much the fighter's wind bonus speeds the strike up.
  float velocityForWind = 0;
  /// The speed gained for each unit of reach that water adds.
  float waterSpeed = 1;
  /// What each water level adds to the range indicator.
  float rangeIndicator = 0;
  /// The fraction of the move after which the fighter may act again.
  float interrupt = 0.9f;
};

struct MoveTraits {
  /// The number of strikes.
  int combo = 1;
  /// Whether the move turns the fighter round.
  bool reverse = false;
  bool legendary = false;
  bool opStrike = false;
  bool canBeOverpowered = true;
  /// Where the hit effect stands.
  Vec2 bodyOffset{};
  Vec2 headOffset{};
  /// What slows an op strike down.
  float timeScaleFactor = 1;
};

/// A move that is not listed has the defaults above.
MoveGains GainsOf(std::string_view moveId);
MoveTraits TraitsOf(std::string_view moveId);

/// The points of a hit that lands a fraction of the way through a move, for the moves whose two strikes differ.
std::optional<int> ComboPoints(std::string_view moveId, float fraction);

/// The seconds for which a perfect block stuns the striker.
float StunTime(int blockLvl, int abilityLvl);
