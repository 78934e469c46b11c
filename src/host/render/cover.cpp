#include "host/render/cover.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <optional>
#include <span>
#include <vector>

#include "host/render/cover_boxes.h"
#include "host/render/cover_pixels.h"
#include "host/render/projection.h"

namespace host {
namespace {

using cover::ClipOf;
using cover::Coverage;
using cover::ForEachQuad;
using cover::kMostParts;
using cover::kSlack;
using cover::PixelBox;
using cover::PixelsOf;
using cover::RectangleOf;
using cover::SeenParts;
using cover::ToPixels;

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

/// Adds the batch's rectangles, as a painter makes them: two triangles that share their first corner. Gives false when
/// there are too many.
bool AddRectangles(const DrawList& list, const Batch& batch, std::vector<Rect>& rectangles) {
  return ForEachQuad(list, batch, [&](const std::array<const Vertex*, 4>& corners, std::uint32_t) {
    const std::optional<Rect> rectangle = RectangleOf(corners);
    if (!rectangle) return true;
    if (rectangles.size() == kMostRectangles) return false;
    rectangles.push_back(*rectangle);
    return true;
  });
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
  std::vector<Rect> whole;
  ForEachQuad(list, batch, [&](const std::array<const Vertex*, 4>& corners, std::uint32_t) {
    const std::optional<Rect> rectangle = FacingRectangleOf(corners);
    if (!rectangle) return true;
    if (!state.texture) {
      whole.push_back(*rectangle);
      return true;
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
      return true;
    }
    // A large picture that is opaque only in part, as a panel with rounded corners or a stage's layer is, still hides
    // what lies under its opaque parts: some likely ones are tried.
    const Vec2 size = rectangle->Size() * pixels / 2.f;
    if (size.x * size.y * kSmallestPartShare < pixels.x * pixels.y) return true;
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
    if (panel) return true;
    // Otherwise it is tried in pieces, which join where they meet: as a stage's layer is opaque below its skyline, or
    // in a band across its middle.
    const glm::ivec2 pieces = glm::clamp(glm::ivec2(glm::ceil(size / kPieceSide)), 1, kMostPieces);
    if (pieces == glm::ivec2(1)) return true;
    for (int y = 0; y < pieces.y; ++y) {
      for (int x = 0; x < pieces.x; ++x) {
        const Rect part{Vec2(x, y) / Vec2(pieces), Vec2(x + 1, y + 1) / Vec2(pieces)};
        if (opaque(part)) whole.push_back(placed(part));
      }
    }
    return true;
  });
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

}  // namespace

namespace {

/// A pixel is drawn where its centre is, so the rectangles must reach the centres of the outermost pixels.
Rect CentresOf(const DrawList& list) {
  const Vec2 halfPixel = 1.f / glm::max(list.pictureSize, Vec2(1));
  return {kAllOfClipSpace.min + halfPixel, kAllOfClipSpace.max - halfPixel};
}

}  // namespace

bool MayCoverAll(const DrawList& list, const BatchState& state, const std::function<bool(const Texture&)>& IsOpaque) {
  return CanCover(state, CentresOf(list), IsOpaque);
}

std::size_t FirstUncovered(const DrawList& list, const std::function<bool(const Texture&)>& IsOpaque,
                           CoverSearch* last) {
  const Rect centres = CentresOf(list);
  const float wholeArea = centres.Size().x * centres.Size().y;

  CoverSearch search{.picture = centres};
  std::vector<Rect>& rectangles = search.rectangles;
  // How many of the first rectangles are those that the last search found first.
  std::size_t alike = 0;
  const bool comparable = last && last->picture == centres;
  // Whether the first so many fill the picture, found again or as the last search found.
  const auto fill = [&](std::size_t count) {
    if (comparable) {
      while (alike < count && alike < last->rectangles.size() && rectangles[alike] == last->rectangles[alike]) ++alike;
      if (alike == count) {
        const auto tried = std::ranges::find(last->fills, count, &std::pair<std::size_t, bool>::first);
        if (tried != last->fills.end()) return tried->second;
      }
    }
    return Fill(rectangles, centres);
  };
  const auto found = [&](std::size_t batch) {
    if (last) std::swap(*last, search);
    return batch;
  };
  float area = 0;
  int tests = 0;
  for (std::size_t batch = list.batches.size(); batch-- > 0;) {
    const Batch& each = list.batches[batch];
    if (!CanCover(each.state, centres, IsOpaque)) continue;
    const std::size_t before = rectangles.size();
    if (!AddRectangles(list, each, rectangles)) return found(0);
    for (std::size_t added = before; added < rectangles.size(); ++added) area += AreaOf(rectangles[added], centres);
    if (rectangles.size() == before || area < wholeArea) continue;
    const bool fills = fill(rectangles.size());
    search.fills.emplace_back(rectangles.size(), fills);
    if (fills) return found(batch);
    if (++tests == kMostTests) return found(0);
  }
  return found(0);
}

KeptCover::Tail KeptCover::Tail::Of(const DrawList& list, std::size_t first,
                                    const std::function<bool(const Texture&)>& IsOpaque) {
  Tail tail;
  tail.pictureSize = list.pictureSize;
  tail.covers.reserve(list.batches.size() - first);
  for (const Batch& batch : std::span(list.batches).subspan(first)) {
    const bool covers = MayCoverAll(list, batch.state, IsOpaque);
    tail.covers.push_back(covers);
    if (!covers || batch.indexCount == 0) continue;
    if (std::size_t(batch.firstIndex) + batch.indexCount > list.indices.size()) return {};
    const auto indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
    const auto [low, high] = std::ranges::minmax(indices);
    if (high >= list.vertices.size()) return {};
    tail.states.push_back(batch.state);
    tail.indices.push_back(batch.indexCount);
    for (const std::uint32_t index : indices) tail.indices.push_back(index - low);
    tail.vertices.insert(tail.vertices.end(), list.vertices.begin() + low, list.vertices.begin() + high + 1);
  }
  tail.whole = true;
  return tail;
}

bool KeptCover::Tail::Matches(const DrawList& list, std::size_t first,
                              const std::function<bool(const Texture&)>& IsOpaque) const {
  if (!whole || pictureSize != list.pictureSize || list.batches.size() - first != covers.size()) return false;
  std::size_t state = 0, index = 0, vertex = 0;
  for (std::size_t at = 0; at < covers.size(); ++at) {
    const Batch& batch = list.batches[first + at];
    const bool covering = MayCoverAll(list, batch.state, IsOpaque);
    if (char(covering) != covers[at]) return false;
    if (!covering || batch.indexCount == 0) continue;
    if (std::size_t(batch.firstIndex) + batch.indexCount > list.indices.size()) return false;
    const auto each = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
    const auto [low, high] = std::ranges::minmax(each);
    if (high >= list.vertices.size()) return false;
    if (state == states.size() || states[state++] != batch.state) return false;
    if (indices.size() - index < each.size() + 1 || indices[index++] != batch.indexCount) return false;
    for (const std::uint32_t corner : each) {
      if (indices[index++] != corner - low) return false;
    }
    // Compared by their bytes, as a vertex has no gaps: a difference only costs finding it out again.
    const std::size_t count = high - low + 1;
    if (vertices.size() - vertex < count ||
        std::memcmp(vertices.data() + vertex, list.vertices.data() + low, count * sizeof(Vertex)) != 0) {
      return false;
    }
    vertex += count;
  }
  return state == states.size() && index == indices.size() && vertex == vertices.size();
}
static_assert(sizeof(Vertex) == sizeof(glm::vec4) + sizeof(Vec2) + sizeof(Color));

std::size_t KeptCover::FirstUncovered(const DrawList& list, const std::function<bool(const Texture&)>& IsOpaque) {
  foundAgain = false;
  if (last && last->covers.size() <= list.batches.size()) {
    const std::size_t first = list.batches.size() - last->covers.size();
    if (last->Matches(list, first, IsOpaque)) {
      foundAgain = true;
      return first;
    }
  }
  const std::size_t first = host::FirstUncovered(list, IsOpaque, &search);
  // The search ends on a test that filled the picture only where it found a cover, which may be the first batch, as
  // the splash is while it shows alone: that answer is kept too.
  const bool covered = !search.fills.empty() && search.fills.back().second;
  last = covered ? std::optional(Tail::Of(list, first, IsOpaque)) : std::nullopt;
  return first;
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
