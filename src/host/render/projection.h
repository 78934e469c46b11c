// Between a node's plane and clip space, given the matrix from the one to the other.
#pragma once

#include <array>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <optional>

#include "host/core/math.h"

namespace host {

inline constexpr Rect kAllOfClipSpace{{-1, -1}, {1, 1}};

Vec2 Project(const glm::mat4& toClip, Vec3 point);
/// The upright box around what a rectangle covers. One that reaches behind the camera may cover anything.
Rect ProjectBox(const glm::mat4& toClip, const Rect& bounds);
/// What is left of the matrix for the points of the node's plane (z of 0), whose depth is of no interest: it takes a
/// point's x, y and 1 to its x, y and w in clip space.
glm::dmat3 PlaneToClip(const glm::mat4& toClip);
/// None when the plane is scaled to nothing, seen edge on, or behind the camera there.
std::optional<Vec2> Unproject(const glm::mat4& toClip, Vec2 point);

/// Lower left, lower right, upper right, upper left.
std::array<Vec3, 4> CornersOf(const Rect& bounds);
Rect Intersection(const Rect& a, const Rect& b);
bool Overlap(const Rect& a, const Rect& b);

}  // namespace host
