#include "host/render/cover_boxes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace host::cover {
namespace {

/// A batch is cut only where it is large on the picture, and the cut saves much of it: each part is drawn as a batch of
/// its own, and every batch costs the driver a setup, whatever it fills.
constexpr int kSmallestCutShare = 8;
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

}  // namespace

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

}  // namespace host::cover
