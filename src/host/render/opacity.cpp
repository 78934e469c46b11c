#include "host/render/opacity.h"

#include <algorithm>
#include <cmath>

namespace host {

Opacity::Opacity(const Pixels& picture)
    : width(picture.width),
      height(picture.height),
      columns((picture.width + kBlock - 1) / kBlock),
      rows((picture.height + kBlock - 1) / kBlock),
      opaque(std::size_t(columns) * std::size_t(rows), true) {
  for (int y = 0; y < height; ++y) {
    const Color* const row = picture.colors.data() + std::size_t(y) * std::size_t(width);
    for (int x = 0; x < width; ++x) {
      if (row[x].a != 255) opaque[std::size_t(y / kBlock) * columns + x / kBlock] = false;
    }
  }
  whole = std::ranges::all_of(opaque, [](bool each) { return each; });
  if (whole) opaque.clear();
}

bool Opacity::Covers(const Rect& uv, Vec2 uvPerPixel, int finestLevel, int levels) const {
  if (whole) return true;
  if (opaque.empty()) return false;
  const Vec2 size(width, height);
  // The level read is the nearest to the step, a little finer for the renderer's bias; one more is allowed for.
  int level = 0;
  if (levels > 1) {
    const float texels = std::max(uvPerPixel.x * size.x, uvPerPixel.y * size.y);
    level = std::clamp(int(std::ceil(std::log2(std::max(texels, 1.f)))) + 1, finestLevel, levels - 1);
  }
  // Bilinear filtering reads the texels around a point, and a texel of a smaller level mixes up to twice its own
  // width of the picture's, a third more where a length is odd.
  const float margin = 4.f * float(1 << level);
  const auto block = [](float texel, int count) { return std::clamp(int(std::floor(texel)) / kBlock, 0, count - 1); };
  const int left = block(uv.min.x * size.x - margin, columns), right = block(uv.max.x * size.x + margin, columns);
  const int bottom = block(uv.min.y * size.y - margin, rows), top = block(uv.max.y * size.y + margin, rows);
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) {
      if (!opaque[std::size_t(y) * columns + x]) return false;
    }
  }
  return true;
}

}  // namespace host
