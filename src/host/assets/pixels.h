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

/// Both throw when the file cannot be read or written.
Pixels ReadPng(const std::string& file);
void WritePng(const Pixels& pixels, const std::string& file);

}  // namespace host
