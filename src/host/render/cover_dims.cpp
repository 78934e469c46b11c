#include "host/render/cover.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "host/render/cover_pixels.h"
#include "host/render/projection.h"

namespace host {
namespace {

using cover::ForEachQuad;
using cover::RectangleOf;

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
  std::optional<std::uint32_t> dim;
  ForEachQuad(list, batch, [&](const std::array<const Vertex*, 4>& corners, std::uint32_t first) {
    const Color color = corners[0]->color;
    const bool black = color.r == 0 && color.g == 0 && color.b == 0 && color.a > 0;
    const bool even = std::ranges::all_of(corners, [&](const Vertex* corner) { return corner->color == color; });
    const std::optional<Rect> rectangle = black && even ? RectangleOf(corners, /*anyAlpha=*/true) : std::nullopt;
    if (rectangle && rectangle->min.x <= centres.min.x && rectangle->min.y <= centres.min.y &&
        rectangle->max.x >= centres.max.x && rectangle->max.y >= centres.max.y) {
      dim = first;
    }
    return !dim;
  });
  return dim;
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

}  // namespace host
