// The shapes and pixels that the code which finds what a picture hides shares: rectangles made of four corners, and
// the pixels that the renderer paints of them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <optional>
#include <span>
#include <vector>

#include "host/render/draw_list.h"

namespace host::cover {

/// Of clip space, by which the corners of a rectangle may miss each other's lines, as those that a painter interpolates
/// for the cells of a picture round apart: far less than a pixel.
inline constexpr float kCornerSlack = 1e-5f;

/// The rectangle that four corners in turn make, if they make one, upright and opaque unless `anyAlpha`: of corners
/// that miss each other's lines by a little, the one inside all of them.
inline std::optional<Rect> RectangleOf(const std::array<const Vertex*, 4>& corners, bool anyAlpha = false) {
  for (const Vertex* corner : corners) {
    if (corner->position.w != 1 || (!anyAlpha && corner->color.a != 255)) return std::nullopt;
  }
  const auto x = [&](int i) { return corners[i]->position.x; };
  const auto y = [&](int i) { return corners[i]->position.y; };
  const auto same = [](float a, float b) { return std::abs(a - b) <= kCornerSlack; };
  const bool flat = same(y(0), y(1)) && same(x(1), x(2)) && same(y(2), y(3)) && same(x(3), x(0));
  const bool upright = same(x(0), x(1)) && same(y(1), y(2)) && same(x(2), x(3)) && same(y(3), y(0));
  if (!flat && !upright) return std::nullopt;
  std::array<float, 4> xs{x(0), x(1), x(2), x(3)}, ys{y(0), y(1), y(2), y(3)};
  std::ranges::sort(xs);
  std::ranges::sort(ys);
  const Rect rectangle{{xs[1], ys[1]}, {xs[2], ys[2]}};
  // Narrower than that, which corners lie on which side is not told.
  if (rectangle.Size().x <= 2 * kCornerSlack || rectangle.Size().y <= 2 * kCornerSlack) return std::nullopt;
  return rectangle;
}

/// Calls `visit` with the corners in turn, and the first index counted from the batch's, of each of the batch's quads
/// as a painter makes them: two triangles that share their first corner, the second going on from the first's last.
/// Stops where `visit` gives false, and gives whether it went through them all.
template <class Visit>
bool ForEachQuad(const DrawList& list, const Batch& batch, Visit&& visit) {
  const std::span<const std::uint32_t> indices(list.indices.data() + batch.firstIndex, batch.indexCount);
  for (std::uint32_t first = 0; first + 6 <= indices.size();) {
    if (indices[first] != indices[first + 3] || indices[first + 2] != indices[first + 4]) {
      first += 3;
      continue;
    }
    const std::array<const Vertex*, 4> corners{&list.vertices[indices[first]], &list.vertices[indices[first + 1]],
                                               &list.vertices[indices[first + 2]], &list.vertices[indices[first + 5]]};
    if (!visit(corners, first)) return false;
    first += 6;
  }
  return true;
}

/// Of a pixel, by which a corner is taken to be nearer or further than it is, as the renderer computes its place in
/// its own way.
inline constexpr float kSlack = 1 / 64.f;

/// Pixels as the renderer rounds them: by their lower left corners, as far as the picture reaches. Empty when
/// `min` is beyond `max`.
struct PixelBox {
  glm::ivec2 min;
  glm::ivec2 max;

  bool Empty() const { return min.x > max.x || min.y > max.y; }
};

/// Which pixels of a picture are painted over, in tiles of eight by eight: a bit to each pixel, row by row.
class Coverage {
 public:
  explicit Coverage(glm::ivec2 pixels)
      : pixels(pixels), columns((pixels.x + 7) / 8), tiles(columns * ((pixels.y + 7) / 8)) {}

  glm::ivec2 Pixels() const { return pixels; }
  /// Whether anything painted over lies in the box.
  bool Touches(const PixelBox& box) const {
    return !reach.Empty() && !box.Empty() && glm::all(glm::lessThanEqual(box.min, reach.max)) &&
           glm::all(glm::greaterThanEqual(box.max, reach.min));
  }

  void Add(const PixelBox& box) {
    if (box.Empty()) return;
    reach = reach.Empty() ? box : PixelBox{glm::min(reach.min, box.min), glm::max(reach.max, box.max)};
    ForTiles(box, [&](std::uint64_t& tile, std::uint64_t bits) {
      tile |= bits;
      return true;
    });
  }
  bool Covers(const PixelBox& box) {
    // Most of what is tested lies beyond all that is painted over, which tells at once.
    const PixelBox seen{glm::max(box.min, glm::ivec2(0)), glm::min(box.max, pixels - 1)};
    if (seen.Empty()) return true;
    if (glm::any(glm::lessThan(seen.min, reach.min)) || glm::any(glm::greaterThan(seen.max, reach.max))) return false;
    return ForTiles(box, [](std::uint64_t& tile, std::uint64_t bits) { return (tile & bits) == bits; });
  }

 private:
  /// Gives false as soon as `each` does, for a tile and the bits of the box in it.
  template <class Each>
  bool ForTiles(PixelBox box, Each each) {
    box.min = glm::max(box.min, glm::ivec2(0));
    box.max = glm::min(box.max, pixels - 1);
    if (box.Empty()) return true;
    constexpr std::uint64_t kEveryRow = 0x0101'0101'0101'0101;
    for (int tileY = box.min.y / 8; tileY <= box.max.y / 8; ++tileY) {
      const int bottom = std::max(box.min.y - tileY * 8, 0), top = std::min(box.max.y - tileY * 8, 7);
      const std::uint64_t rows = (~std::uint64_t(0) >> (8 * (7 - top))) & (~std::uint64_t(0) << (8 * bottom));
      for (int tileX = box.min.x / 8; tileX <= box.max.x / 8; ++tileX) {
        const int left = std::max(box.min.x - tileX * 8, 0), right = std::min(box.max.x - tileX * 8, 7);
        const std::uint64_t row = ((std::uint64_t(1) << (right - left + 1)) - 1) << left;
        if (!each(tiles[std::size_t(tileY) * columns + tileX], row * kEveryRow & rows)) return false;
      }
    }
    return true;
  }

  glm::ivec2 pixels;
  int columns;
  std::vector<std::uint64_t> tiles;
  /// The box around all that is painted over.
  PixelBox reach{glm::ivec2(0), glm::ivec2(-1)};
};

/// Kept a little beyond the picture, so that a point far outside it still makes a whole number.
inline Vec2 ToPixels(Vec2 clip, glm::ivec2 pixels) {
  return glm::clamp((clip + 1.f) / 2.f * Vec2(pixels), Vec2(-2), Vec2(pixels + 2));
}

/// The pixels whose centres a triangle may reach: those in the box around its corners. None when a corner is behind
/// the eye, where that box says nothing.
inline std::optional<PixelBox> PixelsOf(std::span<const Vertex* const> corners, glm::ivec2 pixels) {
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vertex* corner : corners) {
    if (!(corner->position.w > 0)) return std::nullopt;
    const Vec2 at = ToPixels(Vec2(corner->position) / corner->position.w, pixels);
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  // A centre at i + 0.5 lies in the box from i = ceil(low - 0.5) to floor(high - 0.5); the renderer's own division
  // may put a corner a little elsewhere.
  return PixelBox{glm::ivec2(glm::ceil(low - 0.5f - kSlack)), glm::ivec2(glm::floor(high - 0.5f + kSlack))};
}

}  // namespace host::cover
