#include "host/assets/pixels.h"

#include <SDL_image.h>
#include <png.h>

#include <memory>
#include <stdexcept>

namespace host {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

int Pitch(const Pixels& pixels) { return pixels.width * int(sizeof(Color)); }

}  // namespace

Pixels ReadPng(const std::string& file) {
  // Straight into the pixels: a large picture copied once more costs time, and memory while it lasts.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str())) {
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels{int(image.width), int(image.height), std::vector<Color>(std::size_t(image.width) * image.height)};
    if (png_image_finish_read(&image, nullptr, pixels.colors.data(), 0, nullptr)) return pixels;
  }
  const std::string reason = image.message;
  png_image_free(&image);
  throw std::runtime_error("Cannot read " + file + ": " + reason);
}

void WritePng(const Pixels& pixels, const std::string& file) {
  // Left to itself the library starts up within the first call, which is not safe when several run at once.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, kFormat));
  if (surface) SDL_memcpy(surface->pixels, pixels.colors.data(), Pitch(pixels) * pixels.height);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file + ": " + SDL_GetError());
  }
}

}  // namespace host
