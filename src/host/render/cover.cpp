#include "host/render/cover.h"

#include <algorithm>
#include <array>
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

}  // namespace host
