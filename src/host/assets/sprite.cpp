#include "host/assets/sprite.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <glm/common.hpp>
#include <span>

#include "host/assets/assets.h"
#include "host/assets/loaded.h"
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

Rect FindPaintedPart(const Pixels& pixels) {
  // Room for the blur of the smaller mipmaps.
  constexpr float kMargin = 16;
  const Vec2 size(pixels.width, pixels.height);
  Rect painted{size, Vec2(0)};
  for (int y = 0; y < pixels.height; ++y) {
    const auto row = std::span(pixels.colors).subspan((pixels.height - 1 - y) * pixels.width, pixels.width);
    const auto left = std::ranges::find_if(row, &Color::a) - row.begin();
    if (left == pixels.width) continue;
    const auto right = row.rend() - std::ranges::find_if(row.rbegin(), row.rend(), &Color::a);
    painted = {glm::min(painted.min, Vec2(left, y)), glm::max(painted.max, Vec2(right, y + 1))};
  }
  return {glm::max((painted.min - kMargin) / size, 0.f), glm::min((painted.max + kMargin) / size, 1.f)};
}

}  // namespace

Ref<Sprite> Sprite::Load(std::string_view path) {
  const auto file = assets::Find(std::string(path) + kExtension);
  if (!file) return nullptr;
  return LoadOnce<Sprite>(*file, [&] { return New<Sprite>(*file, ReadPngSize(*file)); });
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
  for (Color& color : pixels.colors) {
    if (color.a != 255) color = Premultiplied(color);
  }
  paintedPart = FindPaintedPart(pixels);
  return pixels;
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
