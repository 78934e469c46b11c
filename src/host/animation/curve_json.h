// How clips and particle effects write their curves.
#pragma once

#include <string_view>
#include <vector>

#include "host/animation/curve.h"

class Json;

namespace host {

/// Throws for a name that is no ease.
Ease EaseNamed(std::string_view name);

/// Reads keys such as `[[0, 0, "back"], [0.3, 1]]`, or one bare value that holds throughout, into `count` curves.
/// A key has a value for each curve, or one for them all. Truth values count as 0 and 1, and a colour stands for
/// its red, green, blue and alpha from 0 to 1. Throws for anything else.
std::vector<Curve> ReadCurves(const Json& keys, std::size_t count, Ease defaultEase = Ease::Linear);

}  // namespace host
