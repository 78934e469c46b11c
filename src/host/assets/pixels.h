// Pictures in memory, and their PNG files.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "host/core/math.h"

namespace host {

/// Rows run from the top down.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Color> colors;

  Color At(int x, int y) const { return colors.at(y * width + x); }
};

/// The colour with its alpha multiplied in, which is how the renderer blends.
constexpr Color Premultiplied(Color color) {
  const auto times = [&](std::uint8_t level) { return std::uint8_t((level * color.a + 127) / 255); };
  return {times(color.r), times(color.g), times(color.b), color.a};
}

/// Both throw when the file cannot be read or written.
Pixels ReadPng(const std::string& file);
void WritePng(const Pixels& pixels, const std::string& file);

/// Reads a PNG file a band of at most `bandRows` rows at a time, top down, so that a large picture is never held whole:
/// `begin` is told its size before any row, and `band` is given each band's first row and its pixels, which it may
/// change. The same pixels as `ReadPng` gives. Returns false, having called neither, for a file stored otherwise than
/// with eight bits to a channel in colours or colours and alpha, without interlacing, a transparent colour or a gamma
/// of its own that is not the usual one, which `ReadPng` then reads; throws when the file cannot be read, also after
/// some of its bands.
bool ReadPngInBands(const std::string& file, int bandRows, const std::function<void(int width, int height)>& begin,
                    const std::function<void(int top, std::span<Color> colors)>& band);

}  // namespace host
