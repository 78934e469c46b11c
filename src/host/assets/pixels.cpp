#include "host/assets/pixels.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace host {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

int Pitch(const Pixels& pixels) { return pixels.width * int(sizeof(Color)); }

}  // namespace

Pixels ReadPng(const std::string& file) {
  // Left to itself the library starts up within the first load, which is not safe when several run at once.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
  Surface surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != kFormat) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
  if (!surface) throw std::runtime_error("Cannot read " + file + ": " + SDL_GetError());

  // Rows of four-byte pixels have no padding.
  const auto* colors = static_cast<const Color*>(surface->pixels);
  return {surface->w, surface->h, {colors, colors + surface->w * surface->h}};
}

void WritePng(const Pixels& pixels, const std::string& file) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, kFormat));
  if (surface) SDL_memcpy(surface->pixels, pixels.colors.data(), Pitch(pixels) * pixels.height);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file + ": " + SDL_GetError());
  }
}

}  // namespace host
