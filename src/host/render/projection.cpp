/*
 * Takes points and rectangles on the plane z = 0 into clip space by dividing by w, and back by
 * inverting the 3x3 matrix left without z.
 */
#include "host/render/projection.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <limits>

namespace host {

Vec2 Project(const glm::mat4& toClip, Vec3 point) {
  const glm::vec4 projected = toClip * glm::vec4(point, 1);
  return Vec2(projected) / projected.w;
}

Rect ProjectBox(const glm::mat4& toClip, const Rect& bounds) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec3 corner : CornersOf(bounds)) {
    const glm::vec4 projected = toClip * glm::vec4(corner, 1);
    // Dividing by a w of zero or less would mirror the corner or send it to infinity; the negated
    // test catches NaN too.
    if (!(projected.w > 0)) return kAllOfClipSpace;
    const Vec2 point = Vec2(projected) / projected.w;
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

glm::dmat3 PlaneToClip(const glm::mat4& toClip) {
  const auto column = [&](int index) { return glm::dvec3(toClip[index].x, toClip[index].y, toClip[index].w); };
  return {column(0), column(1), column(3)};
}

std::optional<Vec2> Unproject(const glm::mat4& toClip, Vec2 point) {
  // What is left of the matrix maps plane to plane and can be inverted.
  const glm::dmat3 planeToClip = PlaneToClip(toClip);
  // Zero, subnormal, infinite and NaN determinants all end here, before the inverse divides by
  // them.
  if (!std::isnormal(glm::determinant(planeToClip))) return std::nullopt;
  const glm::dvec3 local = glm::inverse(planeToClip) * glm::dvec3(point, 1);
  // `local.z` is 1 / w of the point sought, so its sign tells front from behind.
  if (!(local.z > 0)) return std::nullopt;
  return Vec2(local / local.z);
}

std::array<Vec3, 4> CornersOf(const Rect& bounds) {
  return {Vec3(bounds.min, 0), Vec3(bounds.max.x, bounds.min.y, 0), Vec3(bounds.max, 0),
          Vec3(bounds.min.x, bounds.max.y, 0)};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  // Keeps sizes from going negative: 0 to 1 and 2 to 3 give 2 to 2, which `Overlap` counts as
  // nothing shared.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 shared = Intersection(a, b).Size();
  return shared.x > 0 && shared.y > 0;
}

}  // namespace host
