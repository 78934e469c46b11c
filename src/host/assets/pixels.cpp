/*
 * Moves pictures between PNG files and RGBA pixels with libpng. `ReadPng` and `WritePng` use its
 * simplified interface, which converts what the file stores. `ReadPngInBands` drives its row
 * reader instead, and only for files whose bytes need no conversion beyond an added alpha.
 * `ReadPngInfo`, `ReadPngRows` and `EndPng` each catch the library's jump on an error and return
 * false, which their caller turns into an exception.
 */
#include "host/assets/pixels.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace host {
namespace {

/// The library's reader with what went wrong: it jumps back to where each call into it began, so no object with a
/// destructor lives in the frames between.
struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[256] = "";

  // Also fits a creation that failed part way: the library ignores a null `png`, and `info` is
  // passed only if it exists.
  ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
  // Copied, because the text may lie in a frame that the jump abandons.
  std::snprintf(reader->message, sizeof(reader->message), "%s", message);
  // The library requires that its error handler does not return.
  png_longjmp(png, 1);
}

// Given so that the library does not print warnings to stderr, as it does without a handler.
void OnPngWarning(png_structp, png_const_charp) {}

bool ReadPngInfo(PngReader& reader) {
  // Gives 0 when set and 1 after a jump from `OnPngError`. Each wrapper sets it anew, since
  // jumping into a function that has returned is undefined.
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_read_info(reader.png, reader.info);
  return true;
}

bool ReadPngRows(PngReader& reader, png_bytepp rows, png_uint_32 count) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_read_rows(reader.png, rows, nullptr, count);
  return true;
}

bool EndPng(PngReader& reader) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_read_end(reader.png, nullptr);
  return true;
}

}  // namespace

Pixels ReadPng(const std::string& file) {
  // Straight into the pixels: a large picture copied once more costs time, and memory while it lasts.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str())) {
    image.format = PNG_FORMAT_RGBA;
    // The library writes four bytes a pixel straight over these, so a `Color` must be exactly red,
    // green, blue and alpha bytes in that order.
    Pixels pixels{int(image.width), int(image.height), std::vector<Color>(std::size_t(image.width) * image.height)};
    if (png_image_finish_read(&image, nullptr, pixels.colors.data(), 0, nullptr)) return pixels;
  }
  const std::string reason = image.message;
  png_image_free(&image);
  throw std::runtime_error("Cannot read " + file + ": " + reason);
}

bool ReadPngInBands(const std::string& file, int bandRows, const std::function<void(int width, int height)>& begin,
                    const std::function<void(int top, std::span<Color> colors)>& band) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> opened(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!opened) throw std::runtime_error("Cannot read " + file + ": " + std::strerror(errno));
  PngReader reader;
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnPngError, OnPngWarning);
  if (reader.png) reader.info = png_create_info_struct(reader.png);
  if (!reader.info) throw std::runtime_error("Cannot read " + file + ": out of memory");
  png_init_io(reader.png, opened.get());
  const auto failed = [&] { return std::runtime_error("Cannot read " + file + ": " + reader.message); };
  if (!ReadPngInfo(reader)) throw failed();
  const int type = png_get_color_type(reader.png, reader.info);
  // Only where the whole reading's colours are the file's own, unconverted: it takes a gamma within a twentieth of the
  // usual one for the usual one, and converts any other.
  png_fixed_point gamma = 0;
  png_get_gAMA_fixed(reader.png, reader.info, &gamma);
  // The file's gamma is in hundred-thousandths, and 0 here if it has none. 45455 times 2.2 gives
  // 100001, within 5000 of 100000, and passes; 100000 gives 220000 and does not. The product needs
  // 64 bits.
  const bool usualGamma = gamma == 0 || std::abs((std::int64_t(gamma) * 11 + 2) / 5 - PNG_FP_1) <= PNG_FP_1 / 20;
  const bool plain = png_get_bit_depth(reader.png, reader.info) == 8 &&
                     (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA) &&
                     png_get_interlace_type(reader.png, reader.info) == PNG_INTERLACE_NONE &&
                     !png_get_valid(reader.png, reader.info, PNG_INFO_tRNS) && usualGamma;
  if (!plain) return false;
  // Three stored bytes become four with an opaque alpha, to fit `Color`. It must be set before the
  // update below, which settles the row layout.
  if (type == PNG_COLOR_TYPE_RGB) png_set_filler(reader.png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(reader.png, reader.info);
  const int width = int(png_get_image_width(reader.png, reader.info));
  const int height = int(png_get_image_height(reader.png, reader.info));
  begin(width, height);
  // At least 1, so that the loop advances, and no more than the height, so that a small picture
  // gets a small buffer.
  const int most = std::max(1, std::min(bandRows, height));
  std::vector<Color> colors(std::size_t(width) * std::size_t(most));
  std::vector<png_bytep> rows(most);
  for (int top = 0; top < height; top += most) {
    // A height of 150 in bands of 64 gives 64, 64 and 22 rows.
    const int count = std::min(most, height - top);
    for (int row = 0; row < count; ++row) {
      rows[row] = reinterpret_cast<png_bytep>(colors.data() + std::size_t(row) * std::size_t(width));
    }
    if (!ReadPngRows(reader, rows.data(), png_uint_32(count))) throw failed();
    // The next band overwrites these pixels, so the receiver must copy what it wants to keep.
    band(top, std::span(colors).first(std::size_t(width) * std::size_t(count)));
  }
  // Reads on to the end of the file, so damage behind the last row still throws, after every band
  // was handed over.
  if (!EndPng(reader)) throw failed();
  return true;
}

void WritePng(const Pixels& pixels, const std::string& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(pixels.width);
  image.height = png_uint_32(pixels.height);
  image.format = PNG_FORMAT_RGBA;
  // The library is told only width and height, so `colors` must hold their product. The zero after
  // it means rows without gaps.
  const bool written = png_image_write_to_file(&image, file.c_str(), 0, pixels.colors.data(), 0, nullptr) != 0;
  const std::string reason = image.message;
  png_image_free(&image);
  if (!written) throw std::runtime_error("Cannot write " + file + ": " + reason);
}

}  // namespace host
