// A typeface with its outline and its icons.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/assets/sprite.h"

class Json;

namespace host {

class Typeface;

/// A JSON description; see docs/assets.md. Lengths here are in ems.
class Font final : public Shared {
 public:
  /// The font at an asset path without extension, like "fonts/White_New"; the same object while anyone holds it.
  /// Empty when it is missing.
  static Ref<Font> Load(std::string_view path);

  Font(std::string name, const Json& description);
  ~Font() override;

  const std::string& Name() const { return name; }
  /// The length of an em for each point of a label's font size.
  float SizeFactor() const { return sizeFactor; }
  float LineHeight() const { return lineHeight; }

  /// How far a character moves the pen.
  float Advance(char32_t character, bool bold) const;
  /// The picture that a character draws in place of a letter, or null.
  const Sprite* Icon(char32_t character) const;
  Vec2 IconSize(const Sprite& icon) const { return icon.Size() * (iconHeight / icon.Size().y); }
  Typeface& Face() const { return *face; }

 private:
  std::string name;
  float sizeFactor;
  float lineHeight;
  float iconHeight;
  std::vector<std::pair<char32_t, Ref<Sprite>>> icons;
  std::unique_ptr<Typeface> face;
};

}  // namespace host
