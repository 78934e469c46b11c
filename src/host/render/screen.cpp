/*
 * One shared size underlies the clip-space mapping, aspect and cover factor, while the fitting
 * functions work from their arguments.
 */
#include "host/render/screen.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

namespace host::screen {
namespace {

Vec2 size = kDefaultSize;

}  // namespace

Vec2 Size() { return size; }

void SetSize(Vec2 pixels) {
  // Negated so that NaN throws too; from 1 up, flooring never leaves a zero to divide by.
  if (!(pixels.x >= 1 && pixels.y >= 1)) throw std::invalid_argument("The screen needs a width and a height");
  size = glm::floor(pixels);
}

float Aspect() { return size.x / size.y; }

Vec2 ToClip(Vec2 point) { return point / size * 2.f - 1.f; }

Vec2 FromClip(Vec2 point) { return (point + 1.f) / 2.f * size; }

float FitScale(Vec2 shape, Vec2 area) { return std::min(area.x / shape.x, area.y / shape.y); }

float MatchScale(Vec2 reference, Vec2 area) {
  return std::min(std::sqrt(area.x / reference.x * (area.y / reference.y)), FitScale(kDesignSize, area));
}

float CoverFactor() {
  const float design = kDesignSize.x / kDesignSize.y;
  // At 1080 by 2400, 0.5625 / 0.45 gives 1.25.
  return std::max({1.f, design / Aspect(), Aspect() / design});
}

Rect FitInside(Vec2 shape, Vec2 area) {
  const Vec2 fitted = glm::round(shape * FitScale(shape, area));
  // An odd pixel left over goes to the right or top.
  const Vec2 corner = glm::floor((area - fitted) / 2.f);
  return {corner, corner + fitted};
}

}  // namespace host::screen
