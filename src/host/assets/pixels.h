// Pictures in memory, and their PNG files.
#pragma once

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

}  // namespace host
