#include "host/render/opacity.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace host {

Opacity::Opacity(const Pixels& picture) : Opacity(picture.width, picture.height) {
  TakeRows(0, picture.colors);
  Finish();
}

Opacity::Opacity(int width, int height)
    : width(width),
      height(height),
      columns((width + kBlock - 1) / kBlock),
      rows((height + kBlock - 1) / kBlock),
      rowWords((columns + kWordBits - 1) / kWordBits),
      clear(std::size_t(rowWords) * std::size_t(rows), 0) {}

namespace {

/// The bits of two colours' alphas, read as one word.
constexpr std::uint64_t kTwoAlphas = std::bit_cast<std::uint64_t>(std::array{Color{0, 0, 0, 255}, Color{0, 0, 0, 255}});

/// Whether a row's pixels from `first` to `end` are all opaque: a whole block's as four words at once, as testing each
/// pixel of each picture that is read took a millisecond of a frame that waits for a large one.
template <int kBlock>
bool AllOpaque(const Color* row, int first, int end) {
  static_assert(kBlock * sizeof(Color) == 4 * sizeof(std::uint64_t));
  if (end - first == kBlock) {
    std::array<std::uint64_t, 4> words;
    std::memcpy(words.data(), row + first, sizeof words);
    return (words[0] & words[1] & words[2] & words[3] & kTwoAlphas) == kTwoAlphas;
  }
  return std::all_of(row + first, row + end, [](Color color) { return color.a == 255; });
}

}  // namespace

void Opacity::TakeRows(int top, std::span<const Color> colors) {
  if (width == 0) return;
  for (std::size_t taken = 0; taken < colors.size() / std::size_t(width); ++taken) {
    const int y = top + int(taken);
    const Color* const row = colors.data() + taken * std::size_t(width);
    std::uint64_t* const words = clear.data() + std::size_t(y / kBlock) * std::size_t(rowWords);
    for (int word = 0; word < rowWords; ++word) {
      std::uint64_t bits = 0;
      const int firstBlock = word * kWordBits;
      const int endBlock = std::min(firstBlock + kWordBits, columns);
      for (int block = firstBlock; block < endBlock; ++block) {
        const int first = block * kBlock;
        if (!AllOpaque<kBlock>(row, first, std::min(first + kBlock, width)))
          bits |= std::uint64_t(1) << (block - firstBlock);
      }
      words[word] |= bits;
    }
  }
}

void Opacity::Finish() {
  whole = std::ranges::all_of(clear, [](std::uint64_t each) { return each == 0; });
  if (whole) clear.clear();
}

bool Opacity::Covers(const Rect& uv, Vec2 uvPerPixel, int finestLevel, int levels) const {
  if (whole) return true;
  if (clear.empty()) return false;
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
  const auto bitsFrom = [](int bit) { return ~std::uint64_t(0) << bit; };
  const auto bitsTo = [](int bit) { return ~std::uint64_t(0) >> (kWordBits - 1 - bit); };
  for (int y = bottom; y <= top; ++y) {
    const std::uint64_t* const words = clear.data() + std::size_t(y) * std::size_t(rowWords);
    for (int word = left / kWordBits; word <= right / kWordBits; ++word) {
      std::uint64_t mask = ~std::uint64_t(0);
      if (word == left / kWordBits) mask &= bitsFrom(left % kWordBits);
      if (word == right / kWordBits) mask &= bitsTo(right % kWordBits);
      if (words[word] & mask) return false;
    }
  }
  return true;
}

}  // namespace host
