// The game's one source of chance. A seed makes a run repeatable. Main thread only.
#pragma once

#include <cstdint>

#include "host/core/math.h"

namespace host::random {

void Seed(std::uint64_t seed);

/// A whole number from `low` to `high`, both included; throws when there is none.
int Between(int low, int high);
/// A whole number from `low` up to but not including `end`; `low` when the range is empty.
int Below(int low, int end);
/// A real number from `low` to `high`, both included.
float Real(float low, float high);
Vec2 InsideUnitCircle();

}  // namespace host::random
