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
  changedAt.push_back(next);

  const Vec2 lowerLeft(next.x, kSide - next.y - picture.height);
  next.x += picture.width;
  rowHeight = std::max(rowHeight, picture.height);
  return Rect{lowerLeft / float(kSide), (lowerLeft + Vec2(picture.width, picture.height)) / float(kSide)};
}

std::optional<Texture::Rows> GlyphSheet::ReadRowsChangedSince(int revision) const {
  if (revision < 0 || revision >= Revision()) return std::nullopt;
  const glm::ivec2 first = changedAt[revision + 1];
  const int bottom = next.y + rowHeight;
  // Most often only letters put in the last row since: then only the columns that they took are read, as a whole
  // width of rows is many times as much to copy and upload for a letter or two.
  const int left = first.y == next.y ? first.x : 0;
  const int right = first.y == next.y ? next.x : kSide;
  Rows rows{first.y, {right - left, bottom - first.y, {}}, left};
  rows.pixels.colors.reserve(std::size_t(rows.pixels.width) * std::size_t(rows.pixels.height));
  for (int row = first.y; row < bottom; ++row) {
    const auto from = pixels.colors.begin() + row * kSide;
    rows.pixels.colors.insert(rows.pixels.colors.end(), from + left, from + right);
  }
  return rows;
}

}  // namespace host
