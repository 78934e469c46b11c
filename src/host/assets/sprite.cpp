#include "host/assets/sprite.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <fstream>
#include <glm/common.hpp>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>

#include "host/assets/assets.h"
#include "host/assets/loaded.h"
#include "host/core/background.h"
#include "host/core/string_utils.h"

namespace host {
namespace {

constexpr const char* kExtension = ".png";

/// Every PNG starts with its signature and then a header that holds width and height, high bytes first.
Vec2 ReadPngSize(const std::string& file) {
  constexpr int kWidthAt = 16;
  constexpr int kHeightAt = 20;
  std::array<char, 24> start{};
  if (!std::ifstream(file, std::ios::binary).read(start.data(), start.size()) ||
      !std::string_view(start.data(), start.size()).starts_with("\x89PNG")) {
    throw std::runtime_error("Not a PNG file: " + file);
  }
  const auto numberAt = [&](int at) {
    std::uint32_t number = 0;
    for (int i = at; i < at + 4; ++i) number = number << 8 | std::uint8_t(start[i]);
    return number;
  };
  return Vec2(numberAt(kWidthAt), numberAt(kHeightAt));
}

/// The sizes that a thread read ahead, by file, each taken once it is loaded.
struct SizesAhead {
  std::mutex mutex;
  std::unordered_map<std::string, Vec2> sizes;
};

SizesAhead& Ahead() {
  static SizesAhead ahead;
  return ahead;
}

Vec2 SizeOf(const std::string& file) {
  SizesAhead& ahead = Ahead();
  {
    const std::scoped_lock lock(ahead.mutex);
    if (const auto found = ahead.sizes.find(file); found != ahead.sizes.end()) {
      const Vec2 size = found->second;
      ahead.sizes.erase(found);
      return size;
    }
  }
  return ReadPngSize(file);
}

/// Room for the blur of the smaller mipmaps, in pixels.
constexpr int kMargin = 16;

}  // namespace

/// Which pixels of a picture are not wholly clear, a bit to each, so that where it is painted is found once all its
/// rows are read, without holding their colours.
class PaintedMask {
 public:
  PaintedMask(int width, int height)
      : width(width), height(height), rowWords((width + kBits - 1) / kBits), bits(std::size_t(rowWords) * height, 0) {}

  int Width() const { return width; }
  int Height() const { return height; }

  /// Whole rows from row `top` on, counted from the top down as the pixels are.
  void Mark(int top, std::span<const Color> colors) {
    for (std::size_t row = 0; row < colors.size() / std::size_t(width); ++row) {
      const Color* const color = colors.data() + row * std::size_t(width);
      std::uint64_t* const words = bits.data() + (std::size_t(top) + row) * std::size_t(rowWords);
      for (int x = 0; x < width; ++x) {
        if (color[x].a) words[x / kBits] |= std::uint64_t(1) << (x % kBits);
      }
    }
  }

  /// In row `y`, counted from the bottom up as in texture coordinates: the first painted pixel from `from` on and
  /// before `to`, or `to` where there is none.
  int First(int y, int from, int to) const {
    if (from >= to) return to;
    const std::uint64_t* const words = RowWords(y);
    for (int word = from / kBits; word <= (to - 1) / kBits; ++word) {
      const std::uint64_t found = words[word] & Within(word, from, to);
      if (found) return word * kBits + std::countr_zero(found);
    }
    return to;
  }
  /// The last one there, or `from - 1`.
  int Last(int y, int from, int to) const {
    if (from >= to) return from - 1;
    const std::uint64_t* const words = RowWords(y);
    for (int word = (to - 1) / kBits; word >= from / kBits; --word) {
      const std::uint64_t found = words[word] & Within(word, from, to);
      if (found) return word * kBits + kBits - 1 - std::countl_zero(found);
    }
    return from - 1;
  }

 private:
  static constexpr int kBits = 64;

  const std::uint64_t* RowWords(int y) const {
    return bits.data() + std::size_t(height - 1 - y) * std::size_t(rowWords);
  }
  /// The bits of a word that lie from `from` on and before `to`.
  static std::uint64_t Within(int word, int from, int to) {
    std::uint64_t mask = ~std::uint64_t(0);
    if (word == from / kBits) mask &= ~std::uint64_t(0) << (from % kBits);
    if (word == (to - 1) / kBits) mask &= ~std::uint64_t(0) >> (kBits - 1 - (to - 1) % kBits);
    return mask;
  }

  int width;
  int height;
  int rowWords;
  std::vector<std::uint64_t> bits;
};

namespace {

/// In pixels, with the margin, and empty for a clear picture.
Rect FindPaintedBounds(const PaintedMask& pixels) {
  const Vec2 size(pixels.Width(), pixels.Height());
  Rect painted{size, Vec2(0)};
  for (int y = 0; y < pixels.Height(); ++y) {
    const int left = pixels.First(y, 0, pixels.Width());
    if (left == pixels.Width()) continue;
    const int right = pixels.Last(y, 0, pixels.Width()) + 1;
    painted = {glm::min(painted.min, Vec2(left, y)), glm::max(painted.max, Vec2(right, y + 1))};
  }
  if (painted.min.x >= painted.max.x) return {};
  return {glm::max(painted.min - float(kMargin), 0.f), glm::min(painted.max + float(kMargin), size)};
}

/// Where grid lines fall between two ends, evenly.
std::vector<int> Divide(float from, float to, int cells) {
  std::vector<int> lines;
  for (int line = 0; line <= cells; ++line) lines.push_back(int(std::lround(from + (to - from) * line / cells)));
  return lines;
}

/// Large pictures are often clear in much of their middle, so they are cut in a grid of cells, and the clear cells left
/// out. Whole cells share their corners exactly, where pieces trimmed each on their own would meet with seams. So a
/// cell is trimmed only on a side that nothing painted comes within the margin of, from either side of its line: a
/// neighbour then keeps the same line wherever both might draw the same pixels, and a cell that holds a few petals of
/// a stage's foreground is drawn no larger than they are.
std::vector<Rect> FindPaintedParts(const PaintedMask& pixels, const Rect& bounds) {
  constexpr int kSmallestCell = 64;
  constexpr int kMostCells = 16;
  const Vec2 size(pixels.Width(), pixels.Height());
  const glm::ivec2 cells = glm::clamp(glm::ivec2(bounds.Size()) / kSmallestCell, 1, kMostCells);
  const std::vector<int> columns = Divide(bounds.min.x, bounds.max.x, cells.x);
  const std::vector<int> rows = Divide(bounds.min.y, bounds.max.y, cells.y);

  // The box around the painted pixels within the margin of each cell, as the smaller mipmaps spread them that far;
  // empty while none is found. These are the pixels of which kMargin pixels on either side reach one of the cell's
  // own: a pixel just beyond it spreads into the cell, and the trim below keeps the cell to the line there. A pixel
  // kMargin inside a line spreads up to the line and no further, so the cell's trimmed side may come to lie on the
  // line while its neighbour, which nothing reaches, stops short of it: the two do not meet, and nothing lies between.
  std::vector<glm::ivec4> painted(cells.x * cells.y, glm::ivec4(pixels.Width(), pixels.Height(), -1, -1));
  for (int cellY = 0; cellY < cells.y; ++cellY) {
    const int top = std::min(rows[cellY + 1] + kMargin, pixels.Height());
    for (int y = std::max(rows[cellY] - kMargin, 0); y < top; ++y) {
      for (int cellX = 0; cellX < cells.x; ++cellX) {
        glm::ivec4& box = painted[cellY * cells.x + cellX];
        const int left = std::max(columns[cellX] - kMargin, 0);
        const int right = std::min(columns[cellX + 1] + kMargin, pixels.Width());
        const int firstX = pixels.First(y, left, right);
        if (firstX == right) continue;
        const int lastX = pixels.Last(y, left, right);
        box = {std::min(box.x, firstX), std::min(box.y, y), std::max(box.z, lastX), std::max(box.w, y)};
      }
    }
  }

  // Each painted cell trimmed to what it holds, as the corners of its lower left and upper right.
  std::vector<glm::ivec4> trimmed(painted.size(), glm::ivec4(0, 0, -1, -1));
  const auto at = [&](int x, int y) -> glm::ivec4& { return trimmed[std::size_t(y * cells.x + x)]; };
  for (int cellY = 0; cellY < cells.y; ++cellY) {
    for (int cellX = 0; cellX < cells.x; ++cellX) {
      const glm::ivec4& box = painted[cellY * cells.x + cellX];
      if (box.z < 0) continue;
      const glm::ivec2 low = glm::max(glm::ivec2(box.x, box.y) - kMargin, glm::ivec2(columns[cellX], rows[cellY]));
      const glm::ivec2 high =
          glm::min(glm::ivec2(box.z, box.w) + 1 + kMargin, glm::ivec2(columns[cellX + 1], rows[cellY + 1]));
      at(cellX, cellY) = {low, high};
    }
  }
  // Two neighbours that both keep the line between them share a side, which must be as long on either, so that they
  // meet corner to corner: a side that met a longer one part way along would round apart from it where the picture
  // is turned on the screen, and leave a pixel out. So each run of cells joined along a row takes the rows that any
  // of them reaches, and each run joined along a column the columns.
  // A cell that the columns widen may come to meet a neighbour along its row, and one that the rows lengthen a
  // neighbour along its column, so both are done again until neither changes a cell. Cells only grow, within their
  // own lines, so that ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (int axis = 0; axis < 2; ++axis) {
      const int across = 1 - axis;
      const glm::ivec2 count = axis == 0 ? cells : glm::ivec2(cells.y, cells.x);
      const auto cell = [&](int along, int line) -> glm::ivec4& {
        return axis == 0 ? at(along, line) : at(line, along);
      };
      for (int line = 0; line < count.y; ++line) {
        for (int first = 0; first < count.x;) {
          int last = first;
          while (last + 1 < count.x && cell(last, line).z >= 0 && cell(last + 1, line).z >= 0 &&
                 cell(last, line)[2 + axis] == cell(last + 1, line)[axis]) {
            ++last;
          }
          int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
          for (int each = first; each <= last; ++each) {
            low = std::min(low, cell(each, line)[across]);
            high = std::max(high, cell(each, line)[2 + across]);
          }
          for (int each = first; each <= last && last > first; ++each) {
            glm::ivec4& box = cell(each, line);
            changed = changed || box[across] != low || box[2 + across] != high;
            box[across] = low;
            box[2 + across] = high;
          }
          first = last + 1;
        }
      }
    }
  }

  std::vector<Rect> parts;
  for (const glm::ivec4& box : trimmed) {
    if (box.z >= 0) parts.push_back({Vec2(box.x, box.y) / size, Vec2(box.z, box.w) / size});
  }
  return parts;
}

/// Decoding leaves many small blocks free in its thread's part of the heap, where they would stay. Giving them back
/// locks each part in turn, so one thread at a time does it, and the others, which would only wait, go on.
void GiveBackFreeHeap() {
  static std::atomic<bool> giving = false;
  if (giving.exchange(true)) return;
  malloc_trim(0);
  giving = false;
}

/// Of a band of rows as they are read.
void Premultiply(std::span<Color> colors) {
  for (Color& color : colors) {
    if (color.a != 255) color = Premultiplied(color);
  }
}

/// Rows so many at a time, about half a megabyte of a stage's widest layer.
constexpr int kBandRows = 64;

}  // namespace

Ref<Sprite> Sprite::Load(std::string_view path) {
  const auto file = assets::Find(std::string(path) + kExtension);
  if (!file) return nullptr;
  return LoadOnce<Sprite>(*file, [&] { return New<Sprite>(*file, SizeOf(*file)); });
}

void Sprite::ReadSizesAhead(std::string_view folder) {
  SizesAhead& ahead = Ahead();
  background::StartLasting([&ahead, files = assets::FilesUnder(folder, kExtension)] {
    for (const std::string& file : files) {
      Vec2 size;
      try {
        size = ReadPngSize(file);
      } catch (const std::exception&) {
        // Left to its loading, which reports it.
        continue;
      }
      const std::scoped_lock lock(ahead.mutex);
      ahead.sizes.emplace(file, size);
    }
  });
}

bool Sprite::Exists(std::string_view path) { return assets::Exists(std::string(path) + kExtension); }

std::vector<Ref<Sprite>> Sprite::LoadAll(std::string_view folder) {
  const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
  std::vector<Ref<Sprite>> sprites;
  for (const std::string& name : assets::List(prefix, kExtension)) sprites.push_back(Load(prefix + name));
  return sprites;
}

Sprite::Sprite(std::string file, Vec2 size) : file(std::move(file)), name(assets::NameOf(this->file)), size(size) {}

Pixels Sprite::ReadPixels() const {
  Pixels pixels = ReadPng(file);
  Premultiply(pixels.colors);
  PaintedMask painted(pixels.width, pixels.height);
  painted.Mark(0, pixels.colors);
  NoteFound(painted);
  GiveBackFreeHeap();
  return pixels;
}

void Sprite::ReadBands(Bands& bands) const {
  std::optional<PaintedMask> painted;
  const bool banded = ReadPngInBands(
      file, kBandRows,
      [&](int width, int height) {
        painted.emplace(width, height);
        bands.Begin(width, height);
      },
      [&](int top, std::span<Color> colors) {
        Premultiply(colors);
        painted->Mark(top, colors);
        bands.Take(top, colors);
      });
  if (!banded) return Texture::ReadBands(bands);
  NoteFound(*painted);
  GiveBackFreeHeap();
}

void Sprite::NoteFound(const PaintedMask& pixels) const {
  const Vec2 size(pixels.Width(), pixels.Height());
  const Rect bounds = FindPaintedBounds(pixels);
  Painted now{bounds.Size() == Vec2(0) ? Rect{Vec2(0.5f), Vec2(0.5f)} : Rect{bounds.min / size, bounds.max / size},
              FindPaintedParts(pixels, bounds)};
  {
    const std::scoped_lock lock(foundLock);
    // A picture read again, as when taken back after a release, mostly paints what it did: lists then keep theirs.
    if (now == (found ? *found : painted)) return;
    found = std::move(now);
    hasFound = true;
  }
  NotePaintedPartsFound();
}

void Sprite::TakeFound() const {
  if (!hasFound) return;
  const std::scoped_lock lock(foundLock);
  painted = std::move(*found);
  found.reset();
  hasFound = false;
  takenAt = NotePaintedPartsTaken();
}

Rect Sprite::PaintedPart() const {
  TakeFound();
  return painted.part;
}

std::span<const Rect> Sprite::PaintedParts() const {
  TakeFound();
  return painted.parts;
}

Ref<Atlas> Atlas::Load(std::string_view path) {
  const auto paths = assets::ReadJson(std::string(path) + ".json");
  if (!paths) return nullptr;
  const Ref<Atlas> atlas = New<Atlas>();
  for (const Json& spritePath : paths->AsArray()) {
    if (const Ref<Sprite> sprite = Sprite::Load(spritePath.AsString())) atlas->sprites.push_back(sprite);
  }
  return atlas;
}

Ref<Sprite> Atlas::GetSprite(std::string_view name) const {
  for (const Ref<Sprite>& sprite : sprites) {
    if (strings::EqualsIgnoringCase(sprite->Name(), name)) return sprite;
  }
  return nullptr;
}

}  // namespace host
