#include "host/render/mipmaps.h"

#include <algorithm>
#include <bit>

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

Pixels Halved(const Pixels& source) {
  Pixels half{std::max(source.width / 2, 1), std::max(source.height / 2, 1)};
  half.colors.reserve(half.width * half.height);
  std::vector<Taps> columns;
  for (int x = 0; x < half.width; ++x) columns.push_back(TapsFor(x, source.width));

  std::vector<WideColor> mixedRow(source.width);
  for (int y = 0; y < half.height; ++y) {
    const Taps rows = TapsFor(y, source.height);
    std::ranges::fill(mixedRow, 0);
    for (int tap = 0; tap < 3; ++tap) {
      if (rows.share[tap] == 0) continue;
      const Color* color = &source.colors[rows.index[tap] * source.width];
      for (WideColor& mixed : mixedRow) mixed += Widen(*color++) * rows.share[tap];
    }
    for (const Taps& column : columns) {
      WideColor sum = 0;
      for (int tap = 0; tap < 3; ++tap) sum += mixedRow[column.index[tap]] * column.share[tap];
      half.colors.push_back(Narrow(sum));
    }
  }
  return half;
}

}  // namespace

std::vector<Pixels> MakeMipmaps(Pixels picture) {
  std::vector<Pixels> levels;
  levels.push_back(std::move(picture));
  while (levels.back().colors.size() > 1) levels.push_back(Halved(levels.back()));
  return levels;
}

}  // namespace host
