#include "host/render/cover.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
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

/// The rectangle that four corners in turn make, if they make one, upright and opaque unless `anyAlpha`.
std::optional<Rect> RectangleOf(const std::array<const Vertex*, 4>& corners, bool anyAlpha = false) {
  for (const Vertex* corner : corners) {
    if (corner->position.w != 1 || (!anyAlpha && corner->color.a != 255)) return std::nullopt;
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

/// Adds what opaque rectangles paint, as a picture drawn in cells is: where two share an edge, the pixels whose centres
/// lie on it are painted by one or the other, so each reaches half a pixel over an edge that another's side spans.
void AddJoined(std::span<Rect> rectangles, const Rect& clip, Coverage& coverage) {
  const Vec2 halfPixel = 1.f / Vec2(coverage.Pixels());
  for (int axis = 0; axis < 2; ++axis) {
    const int across = 1 - axis;
    // The lower edges along the axis, in order, so that the rectangle beyond an edge is found at once.
    std::vector<std::pair<float, std::size_t>> lows;
    lows.reserve(rectangles.size());
    for (std::size_t at = 0; at < rectangles.size(); ++at) lows.emplace_back(rectangles[at].min[axis], at);
    std::ranges::sort(lows);
    std::vector<float> reach(rectangles.size());
    std::vector<std::pair<float, float>> spans;
    for (std::size_t at = 0; at < rectangles.size(); ++at) {
      const Rect& each = rectangles[at];
      reach[at] = each.max[axis];
      // Those beyond the edge must span it together, as smaller pieces beyond a cell may.
      const auto beyond = std::ranges::equal_range(lows, each.max[axis], {}, &std::pair<float, std::size_t>::first);
      spans.clear();
      for (const auto& [edge, next] : beyond)
        spans.emplace_back(rectangles[next].min[across], rectangles[next].max[across]);
      std::ranges::sort(spans);
      float spanned = each.min[across];
      for (const auto& [from, to] : spans) {
        if (from > spanned) break;
        spanned = std::max(spanned, to);
      }
      if (!spans.empty() && spanned >= each.max[across]) reach[at] = each.max[axis] + halfPixel[axis];
    }
    for (std::size_t at = 0; at < rectangles.size(); ++at) rectangles[at].max[axis] = reach[at];
  }
  // Only the upper sides reach over: the pixels on an edge are the same seen from either side of it.
  for (const Rect& each : rectangles) coverage.Add(PaintedBy(each, clip, coverage.Pixels()));
}

/// Only a picture that is larger than this share of the screen is tried for its opaque parts, as the cells of a
/// stage's layer are.
constexpr float kSmallestPartShare = 1024;
/// In pieces of about so many pixels on a side, and no more than so many along a side.
constexpr float kPieceSide = 32;
constexpr int kMostPieces = 16;

/// Adds what the batch's opaque rectangles paint.
void AddOpaque(const DrawList& list, const Batch& batch, const OpaquePart& IsOpaque, Coverage& coverage) {
  const BatchState& state = batch.state;
  if (state.pass != Pass::Color || state.maskDepth != 0) return;
  const std::span<const std::uint32_t> indices(list.indices.data() + batch.firstIndex, batch.indexCount);
  std::vector<Rect> whole;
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
    if (!state.texture) {
      whole.push_back(*rectangle);
      continue;
    }
    const Vec2 step = glm::max(UvPerPixel(*corners[0], *corners[1], *corners[2], coverage.Pixels()),
                               UvPerPixel(*corners[0], *corners[2], *corners[3], coverage.Pixels()));
    const Vec2 pixels = Vec2(coverage.Pixels());
    const auto opaque = [&](const Rect& part) {
      Rect uv{Vec2(INFINITY), Vec2(-INFINITY)};
      for (const Vec2 at : {part.min, part.max, Vec2(part.min.x, part.max.y), Vec2(part.max.x, part.min.y)}) {
        const Vec2 each = glm::mix(glm::mix(corners[0]->uv, corners[1]->uv, at.x),
                                   glm::mix(corners[3]->uv, corners[2]->uv, at.x), at.y);
        uv = {glm::min(uv.min, each), glm::max(uv.max, each)};
      }
      return IsOpaque(*state.texture, uv, step);
    };
    if (opaque({Vec2(0), Vec2(1)})) {
      whole.push_back(*rectangle);
      continue;
    }
    // A large picture that is opaque only in part, as a panel with rounded corners or a stage's layer is, still hides
    // what lies under its opaque parts: some likely ones are tried.
    const Vec2 size = rectangle->Size() * pixels / 2.f;
    if (size.x * size.y * kSmallestPartShare < pixels.x * pixels.y) continue;
    const auto placed = [&](const Rect& part) {
      // The corners go lower left, lower right, upper right, upper left on the rectangle, turned as they may be.
      Rect on{Vec2(INFINITY), Vec2(-INFINITY)};
      for (const Vec2 at : {part.min, part.max}) {
        const auto place = [&](const Vertex& corner) { return Vec2(corner.position) / corner.position.w; };
        const Vec2 each = glm::mix(glm::mix(place(*corners[0]), place(*corners[1]), at.x),
                                   glm::mix(place(*corners[3]), place(*corners[2]), at.x), at.y);
        on = {glm::min(on.min, each), glm::max(on.max, each)};
      }
      return on;
    };
    bool panel = false;
    for (const float inset : {1 / 32.f, 1 / 12.f, 1 / 5.f}) {
      if (const Rect inner{Vec2(inset), Vec2(1 - inset)}; opaque(inner)) {
        coverage.Add(PaintedBy(placed(inner), state.clip, coverage.Pixels()));
        panel = true;
        break;
      }
    }
    if (panel) continue;
    // Otherwise it is tried in pieces, which join where they meet: as a stage's layer is opaque below its skyline, or
    // in a band across its middle.
    const glm::ivec2 pieces = glm::clamp(glm::ivec2(glm::ceil(size / kPieceSide)), 1, kMostPieces);
    if (pieces == glm::ivec2(1)) continue;
    for (int y = 0; y < pieces.y; ++y) {
      for (int x = 0; x < pieces.x; ++x) {
        const Rect part{Vec2(x, y) / Vec2(pieces), Vec2(x + 1, y + 1) / Vec2(pieces)};
        if (opaque(part)) whole.push_back(placed(part));
      }
    }
  }
  AddJoined(whole, state.clip, coverage);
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

/// A large rectangle that what is painted over it hides only in part, as a stage's far layer is behind the skyline of
/// a near one, is cut into pieces of about so many pixels on a side, and the hidden pieces are left out: it costs
/// triangles, not draws. No more than so many pieces along a side.
constexpr float kSplitSide = 24;
constexpr int kMostSplits = 24;

/// Whether `a` and `b` are the same but for rounding, as a sum of corners is.
bool Near(const glm::vec4& a, const glm::vec4& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::max(glm::abs(a), glm::abs(b)) * 1e-5f + 1e-6f));
}

/// Cuts each large rectangle of the batch that the coverage hides in part into a grid of pieces and keeps only those
/// still seen. Only a rectangle of one colour whose places and texture coordinates change evenly across it, as a
/// parallelogram's do, is cut: its pieces then interpolate what it did, and they share their corners exactly.
void SplitPartlyHidden(DrawList& list, Batch& batch, Coverage& coverage) {
  if (batch.state.pass == Pass::BeginMask || batch.state.pass == Pass::EndMask || batch.indexCount < 6) return;
  const glm::ivec2 pixels = coverage.Pixels();
  std::vector<std::uint32_t> out;
  bool split = false;
  for (std::uint32_t first = 0; first + 3 <= batch.indexCount;) {
    const std::uint32_t* const at = list.indices.data() + batch.firstIndex + first;
    const bool quad = first + 6 <= batch.indexCount && at[0] == at[3] && at[2] == at[4];
    if (!quad) {
      out.insert(out.end(), at, at + 3);
      first += 3;
      continue;
    }
    const std::array<std::uint32_t, 4> ids{at[0], at[1], at[2], at[5]};
    out.insert(out.end(), at, at + 6);
    first += 6;
    const std::array<Vertex, 4> c{list.vertices[ids[0]], list.vertices[ids[1]], list.vertices[ids[2]],
                                  list.vertices[ids[3]]};
    const std::array<const Vertex*, 4> corners{&c[0], &c[1], &c[2], &c[3]};
    const std::optional<PixelBox> box = PixelsOf(corners, pixels);
    if (!box || box->Empty() || !coverage.Touches(*box) || coverage.Covers(*box)) continue;
    const glm::ivec2 pieces =
        glm::clamp(glm::ivec2(glm::ceil(Vec2(box->max - box->min + 1) / kSplitSide)), 1, kMostSplits);
    if (pieces.x * pieces.y < 4) continue;
    const auto uv4 = [](const Vertex& v) { return glm::vec4(v.uv, 0, 0); };
    const bool even = std::ranges::all_of(c, [&](const Vertex& v) { return v.color == c[0].color; }) &&
                      Near(c[0].position + c[2].position, c[1].position + c[3].position) &&
                      Near(uv4(c[0]) + uv4(c[2]), uv4(c[1]) + uv4(c[3])) && c[0].position.w == c[1].position.w &&
                      c[0].position.w == c[2].position.w && c[0].position.w == c[3].position.w;
    if (!even) continue;
    // The grid's corners, from the first corner along to the second and up to the fourth; its outer ones are the
    // rectangle's own.
    const auto corner = [&](int x, int y) {
      if (x == 0 && y == 0) return c[0];
      if (x == pieces.x && y == 0) return c[1];
      if (x == pieces.x && y == pieces.y) return c[2];
      if (x == 0 && y == pieces.y) return c[3];
      const float s = float(x) / float(pieces.x), t = float(y) / float(pieces.y);
      Vertex each = c[0];
      each.position = c[0].position + (c[1].position - c[0].position) * s + (c[3].position - c[0].position) * t;
      each.position.w = c[0].position.w;
      each.uv = c[0].uv + (c[1].uv - c[0].uv) * s + (c[3].uv - c[0].uv) * t;
      return each;
    };
    std::vector<Vertex> grid;
    for (int y = 0; y <= pieces.y; ++y) {
      for (int x = 0; x <= pieces.x; ++x) grid.push_back(corner(x, y));
    }
    const auto gridAt = [&](int x, int y) { return &grid[std::size_t(y) * (pieces.x + 1) + x]; };
    std::vector<std::array<int, 2>> seen;
    for (int y = 0; y < pieces.y; ++y) {
      for (int x = 0; x < pieces.x; ++x) {
        const std::array<const Vertex*, 4> piece{gridAt(x, y), gridAt(x + 1, y), gridAt(x + 1, y + 1),
                                                 gridAt(x, y + 1)};
        const std::optional<PixelBox> each = PixelsOf(piece, pixels);
        if (!each || !coverage.Covers(*each)) seen.push_back({x, y});
      }
    }
    if (seen.size() == std::size_t(pieces.x * pieces.y)) continue;
    out.resize(out.size() - 6);
    split = true;
    const auto base = std::uint32_t(list.vertices.size());
    list.vertices.insert(list.vertices.end(), grid.begin(), grid.end());
    const auto index = [&](int x, int y) { return base + std::uint32_t(y * (pieces.x + 1) + x); };
    // As the painter turns a rectangle into two triangles that share its first corner.
    for (const auto& [x, y] : seen) {
      out.insert(out.end(), {index(x, y), index(x + 1, y), index(x + 1, y + 1), index(x, y), index(x + 1, y + 1),
                             index(x, y + 1)});
    }
  }
  if (!split) return;
  if (out.size() > batch.indexCount) {
    batch.firstIndex = std::uint32_t(list.indices.size());
    list.indices.insert(list.indices.end(), out.begin(), out.end());
  } else {
    std::ranges::copy(out, list.indices.begin() + batch.firstIndex);
  }
  batch.indexCount = std::uint32_t(out.size());
}

/// A batch is cut only where it is large on the picture, and the cut saves much of it: each part is drawn as a batch of
/// its own, and every batch costs the driver a setup, whatever it fills.
constexpr int kSmallestCutShare = 8;
constexpr int kMostParts = 12;
/// Squares of so many pixels are the grain of a cut, so that a ragged edge makes few parts.
constexpr int kCutBlock = 16;

/// A band of rows of squares, and the runs of squares in it that are seen, from left to right, apart from each other.
struct Band {
  int bottom;
  int top;
  std::vector<std::pair<int, int>> runs;
};

int AreaOf(const Band& band) {
  int columns = 0;
  for (const auto& [left, right] : band.runs) columns += right - left + 1;
  return columns * (band.top - band.bottom + 1);
}

/// The runs of either, joined where they overlap or touch.
std::vector<std::pair<int, int>> Joined(std::vector<std::pair<int, int>> runs) {
  std::ranges::sort(runs);
  std::vector<std::pair<int, int>> joined;
  for (const auto& run : runs) {
    if (!joined.empty() && run.first <= joined.back().second + 1) {
      joined.back().second = std::max(joined.back().second, run.second);
    } else {
      joined.push_back(run);
    }
  }
  return joined;
}

/// Fewer parts, each step taking the join that adds the least to what is drawn: of two bands next to each other, which
/// then span the rows between them, or of two runs next to each other in a band.
void JoinUntilFew(std::vector<Band>& bands) {
  const auto count = [&] {
    std::size_t parts = 0;
    for (const Band& band : bands) parts += band.runs.size();
    return parts;
  };
  while (count() > kMostParts) {
    int leastAdded = std::numeric_limits<int>::max();
    std::optional<Band> best;
    std::size_t replaced = 0, replacedCount = 0;
    for (std::size_t at = 0; at + 1 < bands.size(); ++at) {
      std::vector<std::pair<int, int>> runs = bands[at].runs;
      runs.insert(runs.end(), bands[at + 1].runs.begin(), bands[at + 1].runs.end());
      Band joined{bands[at].bottom, bands[at + 1].top, Joined(std::move(runs))};
      const int added = AreaOf(joined) - AreaOf(bands[at]) - AreaOf(bands[at + 1]);
      if (added < leastAdded) std::tie(leastAdded, best, replaced, replacedCount) = std::tuple(added, joined, at, 2);
    }
    for (std::size_t at = 0; at < bands.size(); ++at) {
      const Band& band = bands[at];
      for (std::size_t run = 0; run + 1 < band.runs.size(); ++run) {
        const int added = (band.runs[run + 1].first - band.runs[run].second - 1) * (band.top - band.bottom + 1);
        if (added >= leastAdded) continue;
        Band joined = band;
        joined.runs[run].second = joined.runs[run + 1].second;
        joined.runs.erase(joined.runs.begin() + std::ptrdiff_t(run) + 1);
        std::tie(leastAdded, best, replaced, replacedCount) = std::tuple(added, std::move(joined), at, 1);
      }
    }
    bands.erase(bands.begin() + std::ptrdiff_t(replaced), bands.begin() + std::ptrdiff_t(replaced + replacedCount));
    bands.insert(bands.begin() + std::ptrdiff_t(replaced), std::move(*best));
  }
}

/// The pixels that a batch may touch: those of its triangles, within its scissor box. None when a corner is behind the
/// eye.
std::optional<PixelBox> ReachOf(const DrawList& list, const Batch& batch, glm::ivec2 pixels) {
  PixelBox box{glm::ivec2(std::numeric_limits<int>::max()), glm::ivec2(std::numeric_limits<int>::min())};
  const std::uint32_t* const indices = list.indices.data() + batch.firstIndex;
  for (std::uint32_t first = 0; first + 3 <= batch.indexCount; first += 3) {
    const std::array<const Vertex*, 3> corners{&list.vertices[indices[first]], &list.vertices[indices[first + 1]],
                                               &list.vertices[indices[first + 2]]};
    const std::optional<PixelBox> each = PixelsOf(corners, pixels);
    if (!each) return std::nullopt;
    box = {glm::min(box.min, each->min), glm::max(box.max, each->max)};
  }
  const Rect& clip = batch.state.clip;
  const glm::ivec2 scissorLow(glm::round(ToPixels(clip.min, pixels))),
      scissorHigh(glm::round(ToPixels(clip.max, pixels)));
  return PixelBox{glm::max(box.min, glm::max(scissorLow, glm::ivec2(0))),
                  glm::min(box.max, glm::min(scissorHigh, pixels) - 1)};
}

/// Of a batch that is large on the picture, the parts that what is painted over it later leaves to be seen: boxes of
/// pixels apart from each other, outside which all that it would paint is painted over. Empty when it is to be drawn
/// whole, as a cut would save little.
std::vector<PixelBox> SeenParts(const DrawList& list, const Batch& batch, Coverage& coverage) {
  const glm::ivec2 pixels = coverage.Pixels();
  if (batch.indexCount == 0 || batch.state.pass == Pass::BeginMask || batch.state.pass == Pass::EndMask) return {};
  const std::optional<PixelBox> reach = ReachOf(list, batch, pixels);
  if (!reach || reach->Empty() || !coverage.Touches(*reach)) return {};
  const glm::ivec2 size = reach->max - reach->min + 1;
  const long area = long(size.x) * size.y;
  if (area * kSmallestCutShare < long(pixels.x) * pixels.y) return {};

  // Rows of squares, each with the runs of squares that are not wholly painted over; equal rows next to each other
  // make one band.
  const glm::ivec2 low = reach->min / kCutBlock, high = reach->max / kCutBlock;
  std::vector<Band> bands;
  for (int row = low.y; row <= high.y; ++row) {
    std::vector<std::pair<int, int>> runs;
    for (int column = low.x; column <= high.x; ++column) {
      const PixelBox square{glm::max(glm::ivec2(column, row) * kCutBlock, reach->min),
                            glm::min(glm::ivec2(column + 1, row + 1) * kCutBlock - 1, reach->max)};
      if (coverage.Covers(square)) continue;
      if (!runs.empty() && runs.back().second == column - 1) {
        runs.back().second = column;
      } else {
        runs.emplace_back(column, column);
      }
    }
    if (runs.empty()) continue;
    if (!bands.empty() && bands.back().top == row - 1 && bands.back().runs == runs) {
      bands.back().top = row;
    } else {
      bands.push_back({row, row, std::move(runs)});
    }
  }
  JoinUntilFew(bands);

  std::vector<PixelBox> parts;
  long seen = 0;
  for (const Band& band : bands) {
    for (const auto& [left, right] : band.runs) {
      const PixelBox part{glm::max(glm::ivec2(left, band.bottom) * kCutBlock, reach->min),
                          glm::min(glm::ivec2(right + 1, band.top + 1) * kCutBlock - 1, reach->max)};
      seen += long(part.max.x - part.min.x + 1) * (part.max.y - part.min.y + 1);
      parts.push_back(part);
    }
  }
  // What a part more costs the driver is worth it only where the cut saves an eighth at least.
  if (seen * 8 > area * 7) return {};
  // All of it is painted over, which the taking out of triangles has not seen, as their boxes overlap what is seen.
  if (parts.empty()) parts.push_back({glm::ivec2(0), glm::ivec2(-1)});
  return parts;
}

/// The clip of a batch drawn in only a part of the picture, which the renderer's scissor box rounds back to that part.
Rect ClipOf(const PixelBox& part, glm::ivec2 pixels) {
  return {Vec2(part.min) * 2.f / Vec2(pixels) - 1.f, Vec2(part.max + 1) * 2.f / Vec2(pixels) - 1.f};
}

/// Where a batch's indices hold a plain black dim over the whole picture: one rectangle of one colour whose rim reaches
/// the centres of the outermost pixels. Counted from the batch's first index.
std::optional<std::uint32_t> DimIn(const DrawList& list, const Batch& batch) {
  const BatchState& state = batch.state;
  const Vec2 halfPixel = 1.f / glm::max(list.pictureSize, Vec2(1));
  const Rect centres{kAllOfClipSpace.min + halfPixel, kAllOfClipSpace.max - halfPixel};
  if (state.texture || state.pass != Pass::Color || state.maskDepth != 0) return std::nullopt;
  if (!(state.clip.min.x <= centres.min.x && state.clip.min.y <= centres.min.y && state.clip.max.x >= centres.max.x &&
        state.clip.max.y >= centres.max.y)) {
    return std::nullopt;
  }
  const std::span<const std::uint32_t> indices(list.indices.data() + batch.firstIndex, batch.indexCount);
  for (std::uint32_t first = 0; first + 6 <= indices.size();) {
    if (indices[first] != indices[first + 3] || indices[first + 2] != indices[first + 4]) {
      first += 3;
      continue;
    }
    const std::array<const Vertex*, 4> corners{&list.vertices[indices[first]], &list.vertices[indices[first + 1]],
                                               &list.vertices[indices[first + 2]], &list.vertices[indices[first + 5]]};
    const Color color = corners[0]->color;
    const bool black = color.r == 0 && color.g == 0 && color.b == 0 && color.a > 0;
    const bool even = std::ranges::all_of(corners, [&](const Vertex* corner) { return corner->color == color; });
    const std::optional<Rect> rectangle = black && even ? RectangleOf(corners, /*anyAlpha=*/true) : std::nullopt;
    if (rectangle && rectangle->min.x <= centres.min.x && rectangle->min.y <= centres.min.y &&
        rectangle->max.x >= centres.max.x && rectangle->max.y >= centres.max.y) {
      return first;
    }
    first += 6;
  }
  return std::nullopt;
}

}  // namespace

float FoldDims(DrawList& list, std::size_t first) {
  float background = 1;
  for (std::size_t batch = first; batch < list.batches.size(); ++batch) {
    Batch& dims = list.batches[batch];
    while (const std::optional<std::uint32_t> at = DimIn(list, dims)) {
      // What is drawn before the dim, and what with it or after: the vertices of the one must all come before those of
      // the other, as a list is painted in order, so that darkening the first darkens nothing drawn later.
      const std::uint32_t dimAt = dims.firstIndex + *at;
      std::uint32_t beforeLow = std::numeric_limits<std::uint32_t>::max(), beforeHigh = 0;
      std::uint32_t afterLow = std::numeric_limits<std::uint32_t>::max();
      const auto span = [&](std::size_t from, std::size_t to, std::uint32_t& low, std::uint32_t* high) {
        for (std::size_t index = from; index < to; ++index) {
          low = std::min(low, list.indices[index]);
          if (high) *high = std::max(*high, list.indices[index]);
        }
      };
      for (std::size_t each = first; each < batch; ++each) {
        const Batch& before = list.batches[each];
        span(before.firstIndex, before.firstIndex + before.indexCount, beforeLow, &beforeHigh);
      }
      span(dims.firstIndex, dimAt, beforeLow, &beforeHigh);
      span(dimAt, dims.firstIndex + dims.indexCount, afterLow, nullptr);
      for (std::size_t each = batch + 1; each < list.batches.size(); ++each) {
        const Batch& after = list.batches[each];
        span(after.firstIndex, after.firstIndex + after.indexCount, afterLow, nullptr);
      }
      if (beforeLow <= beforeHigh && beforeHigh >= afterLow) return background;

      // Premultiplied, so the light is darkened and the alpha, which says how much a triangle hides, stays.
      const int kept = 255 - list.vertices[list.indices[dimAt]].color.a;
      const auto darken = [&](std::uint8_t& level) { level = std::uint8_t((level * kept + 127) / 255); };
      for (std::uint32_t vertex = beforeLow; vertex <= beforeHigh && beforeLow <= beforeHigh; ++vertex) {
        Color& color = list.vertices[vertex].color;
        darken(color.r);
        darken(color.g);
        darken(color.b);
      }
      background *= float(kept) / 255;
      const auto dim = list.indices.begin() + dimAt;
      std::copy(dim + 6, list.indices.begin() + dims.firstIndex + dims.indexCount, dim);
      dims.indexCount -= 6;
    }
  }
  return background;
}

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
  std::vector<std::pair<std::size_t, std::vector<PixelBox>>> cuts;
  // From the front back, so that what a batch hides is known before it comes.
  for (std::size_t batch = list.batches.size(); batch-- > first;) {
    SplitPartlyHidden(list, list.batches[batch], coverage);
    takenOut += TakeOutHidden(list, list.batches[batch], coverage);
    if (std::vector<PixelBox> parts = SeenParts(list, list.batches[batch], coverage); !parts.empty()) {
      cuts.emplace_back(batch, std::move(parts));
    }
    AddOpaque(list, list.batches[batch], IsOpaque, coverage);
  }
  if (cuts.empty()) return takenOut;

  // A batch that is cut is drawn once in each part, in its place: the parts are apart from each other, so each pixel
  // still sees its triangles in their order.
  std::vector<Batch> batches;
  batches.reserve(list.batches.size() + cuts.size() * kMostParts);
  for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
    if (cuts.empty() || cuts.back().first != batch) {
      batches.push_back(list.batches[batch]);
      continue;
    }
    for (const PixelBox& part : cuts.back().second) {
      if (part.Empty()) continue;
      Batch piece = list.batches[batch];
      piece.state.clip = Intersection(piece.state.clip, ClipOf(part, coverage.Pixels()));
      batches.push_back(piece);
    }
    cuts.pop_back();
  }
  list.batches = std::move(batches);
  return takenOut;
}

}  // namespace host
