#include "host/render/cover.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <span>
#include <vector>

#include "host/render/projection.h"

namespace host {
namespace {

/// More would make the test of their union slow; a picture that such a number does not fill is simply drawn whole.
constexpr std::size_t kMostRectangles = 512;
/// Nor is the union tested more often than this in a picture: where one can fill it, as a screen's background or a
/// splash does, it does so at once.
constexpr int kMostTests = 2;

bool CanCover(const BatchState& state, const Rect& picture, const std::function<bool(const Texture&)>& IsOpaque) {
  const bool wholeClip = state.clip.min.x <= picture.min.x && state.clip.min.y <= picture.min.y &&
                         state.clip.max.x >= picture.max.x && state.clip.max.y >= picture.max.y;
  return state.pass == Pass::Color && state.maskDepth == 0 && wholeClip && (!state.texture || IsOpaque(*state.texture));
}

/// The rectangle that four corners in turn make, if they make one, upright and opaque.
std::optional<Rect> RectangleOf(const std::array<const Vertex*, 4>& corners) {
  for (const Vertex* corner : corners) {
    if (corner->position.w != 1 || corner->color.a != 255) return std::nullopt;
  }
  const auto x = [&](int i) { return corners[i]->position.x; };
  const auto y = [&](int i) { return corners[i]->position.y; };
  const bool flat = y(0) == y(1) && x(1) == x(2) && y(2) == y(3) && x(3) == x(0);
  const bool upright = x(0) == x(1) && y(1) == y(2) && x(2) == x(3) && y(3) == y(0);
  if (!flat && !upright) return std::nullopt;
  const Rect rectangle{{std::min(x(0), x(2)), std::min(y(0), y(2))}, {std::max(x(0), x(2)), std::max(y(0), y(2))}};
  if (rectangle.Size().x <= 0 || rectangle.Size().y <= 0) return std::nullopt;
  return rectangle;
}

/// Adds the batch's rectangles, as a painter makes them: two triangles that share their first corner. Gives false when
/// there are too many.
bool AddRectangles(const DrawList& list, const Batch& batch, std::vector<Rect>& rectangles) {
  const std::span<const std::uint32_t> indices(list.indices.data() + batch.firstIndex, batch.indexCount);
  for (std::size_t first = 0; first + 6 <= indices.size();) {
    const auto corner = [&](std::size_t at) { return &list.vertices[indices[first + at]]; };
    if (indices[first] != indices[first + 3] || indices[first + 2] != indices[first + 4]) {
      first += 3;
      continue;
    }
    if (const auto rectangle = RectangleOf({corner(0), corner(1), corner(2), corner(5)})) {
      if (rectangles.size() == kMostRectangles) return false;
      rectangles.push_back(*rectangle);
    }
    first += 6;
  }
  return true;
}

/// Whether every point of `whole` lies in one of the rectangles: between each two neighbouring edges across, the
/// rectangles that span that strip must cover it from bottom to top.
bool Fill(std::span<const Rect> rectangles, const Rect& whole) {
  std::vector<float> edges{whole.min.x, whole.max.x};
  for (const Rect& each : rectangles) {
    if (each.min.x > whole.min.x && each.min.x < whole.max.x) edges.push_back(each.min.x);
    if (each.max.x > whole.min.x && each.max.x < whole.max.x) edges.push_back(each.max.x);
  }
  std::ranges::sort(edges);
  std::vector<std::pair<float, float>> spans;
  for (std::size_t strip = 0; strip + 1 < edges.size(); ++strip) {
    const float left = edges[strip], right = edges[strip + 1];
    if (left == right) continue;
    spans.clear();
    for (const Rect& each : rectangles) {
      if (each.min.x <= left && each.max.x >= right) spans.emplace_back(each.min.y, each.max.y);
    }
    std::ranges::sort(spans);
    float reached = whole.min.y;
    for (const auto& [bottom, top] : spans) {
      if (bottom > reached) break;
      reached = std::max(reached, top);
    }
    if (reached < whole.max.y) return false;
  }
  return true;
}

float AreaOf(const Rect& rectangle, const Rect& within) {
  const Rect part = Intersection(rectangle, within);
  return std::max(part.Size().x, 0.f) * std::max(part.Size().y, 0.f);
}

/// Of a pixel, by which a corner is taken to be nearer or further than it is, as the renderer computes its place in
/// its own way.
constexpr float kSlack = 1 / 64.f;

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
Vec2 ToPixels(Vec2 clip, glm::ivec2 pixels) {
  return glm::clamp((clip + 1.f) / 2.f * Vec2(pixels), Vec2(-2), Vec2(pixels + 2));
}

/// The pixels whose centres a triangle may reach: those in the box around its corners. None when a corner is behind
/// the eye, where that box says nothing.
std::optional<PixelBox> PixelsOf(std::span<const Vertex* const> corners, glm::ivec2 pixels) {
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

/// The pixels that an opaque rectangle surely paints: those whose centres lie inside it, not on its edges, where the
/// rules for shared edges decide, and inside the scissor box that the renderer rounds from the clip.
PixelBox PaintedBy(const Rect& rectangle, const Rect& clip, glm::ivec2 pixels) {
  const Vec2 low = ToPixels(rectangle.min, pixels), high = ToPixels(rectangle.max, pixels);
  const glm::ivec2 scissorLow(glm::round(ToPixels(clip.min, pixels))),
      scissorHigh(glm::round(ToPixels(clip.max, pixels)));
  return {glm::max(glm::ivec2(glm::floor(low - 0.5f + kSlack)) + 1, scissorLow),
          glm::min(glm::ivec2(glm::ceil(high - 0.5f - kSlack)) - 1, scissorHigh - 1)};
}

/// How much of a texture one step of a pixel crosses in a triangle, along each of its axes.
Vec2 UvPerPixel(const Vertex& a, const Vertex& b, const Vertex& c, glm::ivec2 pixels) {
  const auto at = [&](const Vertex& corner) { return ToPixels(Vec2(corner.position) / corner.position.w, pixels); };
  const Vec2 ab = at(b) - at(a), ac = at(c) - at(a);
  const float area = ab.x * ac.y - ab.y * ac.x;
  if (area == 0) return Vec2(INFINITY);
  const Vec2 uvAb = b.uv - a.uv, uvAc = c.uv - a.uv;
  const Vec2 alongX = (uvAb * ac.y - uvAc * ab.y) / area, alongY = (uvAc * ab.x - uvAb * ac.x) / area;
  return glm::max(glm::abs(alongX), glm::abs(alongY));
}

/// The rectangle that four corners in turn make on the picture, if they make one, upright and opaque: also one in
/// perspective that faces the eye, as a stage's layers do, whose corners lie all at the same depth.
std::optional<Rect> FacingRectangleOf(const std::array<const Vertex*, 4>& corners) {
  const float depth = corners[0]->position.w;
  if (!(depth > 0)) return std::nullopt;
  std::array<Vertex, 4> projected;
  for (int i = 0; i < 4; ++i) {
    if (corners[i]->position.w != depth) return std::nullopt;
    projected[i] = *corners[i];
    projected[i].position = glm::vec4(Vec2(corners[i]->position) / depth, 0, 1);
  }
  return RectangleOf({&projected[0], &projected[1], &projected[2], &projected[3]});
}

/// Adds what the batch's opaque rectangles paint.
void AddOpaque(const DrawList& list, const Batch& batch, const OpaquePart& IsOpaque, Coverage& coverage) {
  const BatchState& state = batch.state;
  if (state.pass != Pass::Color || state.maskDepth != 0) return;
  const std::span<const std::uint32_t> indices(list.indices.data() + batch.firstIndex, batch.indexCount);
  for (std::size_t first = 0; first + 6 <= indices.size();) {
    if (indices[first] != indices[first + 3] || indices[first + 2] != indices[first + 4]) {
      first += 3;
      continue;
    }
    const std::array<const Vertex*, 4> corners{&list.vertices[indices[first]], &list.vertices[indices[first + 1]],
                                               &list.vertices[indices[first + 2]], &list.vertices[indices[first + 5]]};
    first += 6;
    const std::optional<Rect> rectangle = FacingRectangleOf(corners);
    if (!rectangle) continue;
    if (state.texture) {
      Rect uv{Vec2(INFINITY), Vec2(-INFINITY)};
      for (const Vertex* corner : corners) uv = {glm::min(uv.min, corner->uv), glm::max(uv.max, corner->uv)};
      const Vec2 step = glm::max(UvPerPixel(*corners[0], *corners[1], *corners[2], coverage.Pixels()),
                                 UvPerPixel(*corners[0], *corners[2], *corners[3], coverage.Pixels()));
      if (!IsOpaque(*state.texture, uv, step)) continue;
    }
    coverage.Add(PaintedBy(*rectangle, state.clip, coverage.Pixels()));
  }
}

/// Takes out the batch's triangles that the coverage hides, keeping the order of the rest. Gives how many.
std::size_t TakeOutHidden(DrawList& list, Batch& batch, Coverage& coverage) {
  if (batch.state.pass == Pass::BeginMask || batch.state.pass == Pass::EndMask) return 0;
  std::uint32_t* const indices = list.indices.data() + batch.firstIndex;
  std::uint32_t kept = 0;
  for (std::uint32_t first = 0; first + 3 <= batch.indexCount; first += 3) {
    const std::array<const Vertex*, 3> corners{&list.vertices[indices[first]], &list.vertices[indices[first + 1]],
                                               &list.vertices[indices[first + 2]]};
    const std::optional<PixelBox> box = PixelsOf(corners, coverage.Pixels());
    if (box && coverage.Covers(*box)) continue;
    std::copy_n(indices + first, 3, indices + kept);
    kept += 3;
  }
  const std::size_t takenOut = (batch.indexCount - kept) / 3;
  batch.indexCount = kept;
  return takenOut;
}

}  // namespace

std::size_t FirstUncovered(const DrawList& list, const std::function<bool(const Texture&)>& IsOpaque) {
  // A pixel is drawn where its centre is, so the rectangles must reach the centres of the outermost pixels.
  const Vec2 halfPixel = 1.f / glm::max(list.pictureSize, Vec2(1));
  const Rect centres{kAllOfClipSpace.min + halfPixel, kAllOfClipSpace.max - halfPixel};
  const float wholeArea = centres.Size().x * centres.Size().y;

  std::vector<Rect> rectangles;
  float area = 0;
  int tests = 0;
  for (std::size_t batch = list.batches.size(); batch-- > 0;) {
    const Batch& each = list.batches[batch];
    if (!CanCover(each.state, centres, IsOpaque)) continue;
    const std::size_t before = rectangles.size();
    if (!AddRectangles(list, each, rectangles)) return 0;
    for (std::size_t added = before; added < rectangles.size(); ++added) area += AreaOf(rectangles[added], centres);
    if (rectangles.size() == before || area < wholeArea) continue;
    if (Fill(rectangles, centres)) return batch;
    if (++tests == kMostTests) return 0;
  }
  return 0;
}

std::size_t LeaveOutHidden(DrawList& list, std::size_t first, const OpaquePart& IsOpaque) {
  Coverage coverage(glm::ivec2(list.pictureSize));
  std::size_t takenOut = 0;
  // From the front back, so that what a batch hides is known before it comes.
  for (std::size_t batch = list.batches.size(); batch-- > first;) {
    takenOut += TakeOutHidden(list, list.batches[batch], coverage);
    AddOpaque(list, list.batches[batch], IsOpaque, coverage);
  }
  return takenOut;
}

}  // namespace host
