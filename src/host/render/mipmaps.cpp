#include "host/render/mipmaps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <span>
#include <utility>

#include "host/render/draw_list.h"

namespace host {
namespace {

/// The pixels that go into one of a smaller picture along one axis, and their shares out of `kWhole`.
struct Taps {
  static constexpr int kWhole = 16;

  int index[3];
  int share[3];
};

/// An odd length has no even halves, so each new pixel then reaches into a third, and the picture does not shift.
Taps TapsFor(int index, int length) {
  const int half = length / 2;
  if (half == 0) return {{0, 0, 0}, {Taps::kWhole, 0, 0}};
  const int first = index * 2;
  if (length % 2 == 0) return {{first, first + 1, first}, {Taps::kWhole / 2, Taps::kWhole / 2, 0}};
  const int before = (Taps::kWhole * (half - index) + length / 2) / length;
  const int after = (Taps::kWhole * (index + 1) + length / 2) / length;
  return {{first, first + 1, first + 2}, {before, Taps::kWhole - before - after, after}};
}

/// A colour with sixteen bits to a channel, so that one multiplication weighs all four.
using WideColor = std::uint64_t;

WideColor Widen(Color color) {
  const WideColor packed = std::bit_cast<std::uint32_t>(color);
  return (packed | packed << 24) & 0x00ff'00ff'00ff'00ff;
}

/// Divides by the weight of both axes, which is 256.
Color Narrow(WideColor sum) {
  const WideColor rounded = ((sum + 0x0080'0080'0080'0080) >> 8) & 0x00ff'00ff'00ff'00ff;
  return std::bit_cast<Color>(std::uint32_t(rounded | rounded >> 24));
}

/// One row of a picture's half, from the rows of the picture that `rows` names, which `sourceRow` gives; `mixedRow` is
/// as wide as the picture, and only lent.
template <typename SourceRow>
void HalveRow(const Taps& rows, SourceRow sourceRow, std::span<const Taps> columns, std::vector<WideColor>& mixedRow,
              Color* half) {
  std::ranges::fill(mixedRow, 0);
  for (int tap = 0; tap < 3; ++tap) {
    if (rows.share[tap] == 0) continue;
    const Color* color = sourceRow(rows.index[tap]);
    for (WideColor& mixed : mixedRow) mixed += Widen(*color++) * rows.share[tap];
  }
  for (const Taps& column : columns) {
    WideColor sum = 0;
    for (int tap = 0; tap < 3; ++tap) sum += mixedRow[column.index[tap]] * column.share[tap];
    *half++ = Narrow(sum);
  }
}

std::vector<Taps> ColumnsOfHalf(int width) {
  std::vector<Taps> columns;
  for (int x = 0; x < std::max(width / 2, 1); ++x) columns.push_back(TapsFor(x, width));
  return columns;
}

Pixels Halved(const Pixels& source) {
  Pixels half{std::max(source.width / 2, 1), std::max(source.height / 2, 1)};
  half.colors.resize(std::size_t(half.width) * std::size_t(half.height));
  const std::vector<Taps> columns = ColumnsOfHalf(source.width);
  std::vector<WideColor> mixedRow(source.width);
  const auto sourceRow = [&](int y) { return &source.colors[std::size_t(y) * std::size_t(source.width)]; };
  for (int y = 0; y < half.height; ++y) {
    HalveRow(TapsFor(y, source.height), sourceRow, columns, mixedRow,
             &half.colors[std::size_t(y) * std::size_t(half.width)]);
  }
  return half;
}

/// The last row of the picture that a row of its half reads.
int LastRowRead(const Taps& rows) {
  int last = 0;
  for (int tap = 0; tap < 3; ++tap) {
    if (rows.share[tap] != 0) last = std::max(last, rows.index[tap]);
  }
  return last;
}

}  // namespace

struct MipmapRows::Level {
  int width;
  int height;
  /// How the next level's columns read this one's.
  std::vector<Taps> columns;
  /// The last rows taken, each at its row's index modulo three, as a row of the next level reads three at most.
  std::array<std::vector<Color>, 3> last;
  int taken = 0;
  /// Of the next level.
  int made = 0;
  std::vector<WideColor> mixedRow;
};

MipmapRows::MipmapRows(int width, int height, Take take) : take(std::move(take)) {
  while (true) {
    levels.push_back({width, height});
    if (width * height <= 1) break;
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  for (std::size_t level = 0; level + 1 < levels.size(); ++level) {
    Level& each = levels[level];
    each.columns = ColumnsOfHalf(each.width);
    each.mixedRow.resize(each.width);
    for (std::vector<Color>& row : each.last) row.resize(each.width);
  }
}

MipmapRows::~MipmapRows() = default;

void MipmapRows::Add(std::span<const Color> rows) {
  const std::size_t width = std::size_t(levels[0].width);
  for (std::size_t row = 0; row + width <= rows.size(); row += width) TakeRow(0, rows.subspan(row, width));
}

void MipmapRows::TakeRow(std::size_t index, std::span<const Color> row) {
  Level& level = levels[index];
  const int y = level.taken++;
  take(index, y, row);
  if (index + 1 == levels.size()) return;
  std::ranges::copy(row, level.last[y % 3].begin());
  const int halfHeight = std::max(level.height / 2, 1);
  std::vector<Color> half(levels[index + 1].width);
  while (level.made < halfHeight) {
    const Taps taps = TapsFor(level.made, level.height);
    if (LastRowRead(taps) >= level.taken) break;
    HalveRow(
        taps, [&](int read) { return level.last[read % 3].data(); }, level.columns, level.mixedRow, half.data());
    ++level.made;
    TakeRow(index + 1, half);
  }
}

std::vector<Pixels> MakeMipmaps(Pixels picture) {
  std::vector<Pixels> levels;
  levels.push_back(std::move(picture));
  while (levels.back().colors.size() > 1) levels.push_back(Halved(levels.back()));
  return levels;
}

Steps StepsOf(const DrawList& list, const Batch& batch, Vec2 texels, Vec2 pixels) {
  // Corners this close in depth are as good as flat: the step varies by no more over the triangle.
  constexpr float kSameDepth = 1e-4f;
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  if (batch.state.clip.Size().x <= 0 || batch.state.clip.Size().y <= 0) return {kInfinite, kInfinite};
  Steps steps{kInfinite, 0};
  for (std::uint32_t index = batch.firstIndex; index + 2 < batch.firstIndex + batch.indexCount; index += 3) {
    std::array<Vec2, 3> onScreen;
    std::array<Vec2, 3> inTexture;
    const float depth = list.vertices[list.indices[index]].position.w;
    for (int corner = 0; corner < 3; ++corner) {
      const Vertex& vertex = list.vertices[list.indices[index + corner]];
      if (std::abs(vertex.position.w - depth) > depth * kSameDepth) return {0, kInfinite};
      onScreen[corner] = Vec2(vertex.position) / vertex.position.w * 0.5f * pixels;
      inTexture[corner] = vertex.uv * texels;
    }
    const glm::mat2 screenEdges(onScreen[1] - onScreen[0], onScreen[2] - onScreen[0]);
    if (std::abs(glm::determinant(screenEdges)) < 1e-6f) continue;
    const glm::mat2 texelsPerPixel =
        glm::mat2(inTexture[1] - inTexture[0], inTexture[2] - inTexture[0]) * glm::inverse(screenEdges);
    // Along each screen axis by its larger part, which never exceeds the step's true length, however a renderer
    // measures it.
    const glm::vec2 alongX = glm::abs(texelsPerPixel[0]);
    const glm::vec2 alongY = glm::abs(texelsPerPixel[1]);
    const float step = std::max({alongX.x, alongX.y, alongY.x, alongY.y});
    steps = {std::min(steps.finest, step), std::max(steps.coarsest, step)};
  }
  return steps;
}

int UnusedLevels(float step, int levels) {
  // A level is left out from this share of its factor of two on. The next then shows the picture a little larger than
  // it is held at most, which a player does not see, where the largest alone would be four times the memory.
  constexpr float kFromShare = 0.85f;
  if (!(step > 1)) return 0;
  const int unused = std::isinf(step) ? levels - 1 : int(std::floor(std::log2(step / kFromShare)));
  return std::clamp(unused, 0, levels - 1);
}

}  // namespace host

namespace host {

bool NeedsSmallerLevels(float step, int unused) {
  // Short of where a renderer that reads the nearest level turns to the next, at a step of the square root of two.
  constexpr float kNextLevelFrom = 1.4f;
  return !(step / float(1 << unused) < kNextLevelFrom);
}

}  // namespace host
