// Where a picture is opaque, so that what it hides need not be drawn.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/assets/pixels.h"

namespace host {

/// A picture cut into square blocks, each known to be wholly opaque or not.
class Opacity {
 public:
  /// Nothing of it is known to be opaque.
  Opacity() = default;
  explicit Opacity(const Pixels& picture);
  /// Of a picture read a band of rows at a time: each row is taken, top down or not, and then it is finished.
  Opacity(int width, int height);
  void TakeRows(int top, std::span<const Color> colors);
  void Finish();

  /// Whether every pixel is opaque.
  bool Whole() const { return whole; }
  /// Whether all that a renderer may read while it draws the part `uv` of the picture is opaque, when one step of a
  /// screen pixel crosses at most `uvPerPixel` of it and it has mipmaps from level `finestLevel` on, if `levels`
  /// is more than one. Filtering reads beside the part, and a smaller level mixes a wider neighbourhood in.
  bool Covers(const Rect& uv, Vec2 uvPerPixel, int finestLevel, int levels) const;

 private:
  static constexpr int kBlock = 8;
  static constexpr int kWordBits = 64;

  int width = 0;
  int height = 0;
  int columns = 0;
  int rows = 0;
  bool whole = false;
  /// Row by row, a bit to a block that is not wholly opaque, each row in whole words so that a run of blocks is tested
  /// a word at a time: a large picture has tens of thousands of blocks, and a covering part is tested every picture.
  int rowWords = 0;
  std::vector<std::uint64_t> clear;
};

}  // namespace host
