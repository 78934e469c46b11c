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
  // The first reading cannot take it while this place is still to be filled.
  Pixels* first = nullptr;
  {
    const std::lock_guard lock(mutex);
    if (firstReading) first = &*firstReading;
  }
  // Places never overlap, so pictures filled side by side write apart.
  for (Pixels* const into : {&*pixels, first}) {
    if (!into) continue;
    for (int row = 0; row < picture.height; ++row) {
      std::copy_n(picture.colors.begin() + row * picture.width, picture.width,
                  into->colors.begin() + (corner.y + row) * kSide + corner.x);
    }
  }
  const std::lock_guard lock(mutex);
  if (--unfilled == 0) filled.notify_all();
}

void GlyphSheet::MakePixels() const {
  std::call_once(made, [&] {
    pixels = std::make_shared<Pixels>(kSide, kSide, std::vector(kSide * kSide, Color{0, 0, 0, 0}));
    firstReading = *pixels;
  });
}

void GlyphSheet::WaitForFills() const {
  std::unique_lock lock(mutex);
  filled.wait(lock, [&] { return unfilled == 0; });
  lock.unlock();
  MakePixels();
}

Pixels GlyphSheet::ReadPixels() const {
  MakePixels();
  std::unique_lock lock(mutex);
  filled.wait(lock, [&] { return unfilled == 0; });
  if (!firstReading) return *pixels;
  return *std::exchange(firstReading, std::nullopt);
}

std::vector<Texture::Rows> GlyphSheet::ReadRowsChangedSince(int revision) const {
  if (revision < 0 || revision >= Revision()) return {};
  WaitForFills();
  const glm::ivec2 first = changedAt[revision + 1];
  const int bottom = next.y + rowHeight;
  // Read in place rather than copied, as a band of whole rows is hundreds of kilobytes of new memory for the main
  // thread to fill. Letters still to come go right of `next` in the last row or below it, so neither band is written
  // again; the store hands them to the thread that uploads them as they are.
  const auto band = [&](int top, int left, int right, int below) {
    return Rows{.top = top,
                .left = left,
                .width = right - left,
                .height = below - top,
                .stride = kSide,
                .first = pixels->colors.data() + std::ptrdiff_t(top) * kSide + left,
                .held = pixels};
  };
  // Most often only letters put in the last row since: then only the columns that they took are read, as a whole
  // width of rows is many times as much to upload for a letter or two.
  if (first.y == next.y) return {band(first.y, first.x, next.x, bottom)};
  return {band(first.y, 0, kSide, next.y), band(next.y, 0, next.x, bottom)};
}

}  // namespace host
