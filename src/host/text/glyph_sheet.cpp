#include "host/text/glyph_sheet.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kSide = 1024;

}  // namespace

GlyphSheet::GlyphSheet() : pixels{kSide, kSide, std::vector(kSide * kSide, Color{0, 0, 0, 0})} {}

std::optional<Rect> GlyphSheet::Add(const Pixels& picture) {
  if (next.x + picture.width > kSide) next = {0, next.y + std::exchange(rowHeight, 0)};
  if (picture.width > kSide || next.y + picture.height > kSide) return std::nullopt;

  for (int row = 0; row < picture.height; ++row) {
    std::copy_n(picture.colors.begin() + row * picture.width, picture.width,
                pixels.colors.begin() + (next.y + row) * kSide + next.x);
  }
  PixelsChanged();
  topOfChange.push_back(next.y);

  const Vec2 lowerLeft(next.x, kSide - next.y - picture.height);
  next.x += picture.width;
  rowHeight = std::max(rowHeight, picture.height);
  return Rect{lowerLeft / float(kSide), (lowerLeft + Vec2(picture.width, picture.height)) / float(kSide)};
}

std::optional<Texture::Rows> GlyphSheet::ReadRowsChangedSince(int revision) const {
  if (revision < 0 || revision >= Revision()) return std::nullopt;
  const int top = topOfChange[revision + 1];
  const int bottom = next.y + rowHeight;
  const auto first = pixels.colors.begin() + top * kSide;
  return Rows{top, {kSide, bottom - top, {first, first + (bottom - top) * kSide}}};
}

}  // namespace host
