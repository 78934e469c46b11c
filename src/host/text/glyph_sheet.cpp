#include "host/text/glyph_sheet.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kSide = 1024;

}  // namespace

GlyphSheet::GlyphSheet() = default;

std::optional<Rect> GlyphSheet::Add(const Pixels& picture) {
  const glm::ivec2 size(picture.width, picture.height);
  const std::optional<glm::ivec2> corner = Take(size);
  if (!corner) return std::nullopt;
  Fill(*corner, picture);
  return CoordinatesOf(*corner, size);
}

std::optional<glm::ivec2> GlyphSheet::Take(glm::ivec2 size) {
  if (next.x + size.x > kSide) next = {0, next.y + std::exchange(rowHeight, 0)};
  if (size.x > kSide || next.y + size.y > kSide) return std::nullopt;
  const glm::ivec2 corner = next;
  {
    const std::lock_guard lock(mutex);
    ++unfilled;
  }
  PixelsChanged();
  changedAt.push_back(corner);
  next.x += size.x;
  rowHeight = std::max(rowHeight, size.y);
  return corner;
}

Rect GlyphSheet::CoordinatesOf(glm::ivec2 corner, glm::ivec2 size) {
  const Vec2 lowerLeft(corner.x, kSide - corner.y - size.y);
  return Rect{lowerLeft / float(kSide), (lowerLeft + Vec2(size)) / float(kSide)};
}

void GlyphSheet::Fill(glm::ivec2 corner, const Pixels& picture) {
  MakePixels();
  // Places never overlap, so pictures filled side by side write apart.
  for (int row = 0; row < picture.height; ++row) {
    std::copy_n(picture.colors.begin() + row * picture.width, picture.width,
                pixels.colors.begin() + (corner.y + row) * kSide + corner.x);
  }
  const std::lock_guard lock(mutex);
  if (--unfilled == 0) filled.notify_all();
}

void GlyphSheet::MakePixels() const {
  std::call_once(made, [&] {
    pixels = {kSide, kSide, std::vector(kSide * kSide, Color{0, 0, 0, 0})};
    firstReading = pixels;
  });
}

void GlyphSheet::WaitForFills() const {
  std::unique_lock lock(mutex);
  filled.wait(lock, [&] { return unfilled == 0; });
  lock.unlock();
  MakePixels();
}

Pixels GlyphSheet::ReadPixels() const {
  WaitForFills();
  const std::lock_guard lock(mutex);
  if (!firstReading) return pixels;
  // Letters fill it from the top, so all below the last row is still as it was made.
  Pixels read = *std::exchange(firstReading, std::nullopt);
  const std::size_t filled = std::size_t(next.y + rowHeight) * kSide;
  std::copy_n(pixels.colors.begin(), filled, read.colors.begin());
  return read;
}

std::optional<Texture::Rows> GlyphSheet::ReadRowsChangedSince(int revision) const {
  if (revision < 0 || revision >= Revision()) return std::nullopt;
  WaitForFills();
  const glm::ivec2 first = changedAt[revision + 1];
  const int bottom = next.y + rowHeight;
  // Most often only letters put in the last row since: then only the columns that they took are read, as a whole
  // width of rows is many times as much to copy and upload for a letter or two.
  const int left = first.y == next.y ? first.x : 0;
  const int right = first.y == next.y ? next.x : kSide;
  Rows rows{first.y, {right - left, bottom - first.y, {}}, left};
  // Made first and copied into row by row, which copies whole rows at once: inserting them, which the vector does a
  // colour at a time, cost more.
  rows.pixels.colors.resize(std::size_t(rows.pixels.width) * std::size_t(rows.pixels.height));
  auto to = rows.pixels.colors.begin();
  for (int row = first.y; row < bottom; ++row, to += rows.pixels.width) {
    const auto from = pixels.colors.begin() + row * kSide;
    std::copy(from + left, from + right, to);
  }
  return rows;
}

}  // namespace host
