/*
 * Builds a font from its JSON description and measures characters with it. A character listed
 * among the icons takes its width from the picture, and others take theirs from the typeface.
 */
#include "host/text/font.h"

#include "host/assets/assets.h"
#include "host/assets/loaded.h"
#include "host/core/string_utils.h"
#include "host/text/typeface.h"

namespace host {
namespace {

Typeface::Look ReadLook(const Json& description) {
  return {.tracking = description["tracking"].FloatOr(0),
          .outline = description["outline"].FloatOr(0),
          .shadow = description["shadow"].FloatOr(0),
          .ink = Color::FromHex(description["ink"].StringOr("#000")).value()};
}

}  // namespace

Ref<Font> Font::Load(std::string_view path) {
  const std::string descriptionPath = std::string(path) + ".json";
  const auto file = assets::Find(descriptionPath);
  if (!file) return nullptr;
  return LoadOnce<Font>(*file, [&] { return New<Font>(assets::NameOf(*file), *assets::ReadJson(descriptionPath)); });
}

Font::Font(std::string name, const Json& description)
    : name(std::move(name)),
      sizeFactor(description["sizeFactor"].FloatOr(1)),
      lineHeight(description["lineHeight"].FloatOr(1)),
      iconHeight(description["iconHeight"].FloatOr(1)),
      face(std::make_unique<Typeface>(assets::Find(description["face"].AsString()).value_or(""),
                                      ReadLook(description))) {
  for (const auto& [character, path] : description["icons"].Members()) {
    // An icon whose sprite does not load is left out, so its character falls back to the typeface.
    // Only the first character of the key counts, and an empty key throws.
    if (const auto sprite = Sprite::Load(path.AsString())) icons.emplace_back(strings::Decode(character).at(0), sprite);
  }
}

// Defined here because `face` can only be destroyed where `Typeface` is a complete type.
Font::~Font() = default;

float Font::Advance(char32_t character, bool bold) const {
  // Control characters, such as a line break, do not move the pen.
  if (character < ' ') return 0;
  const Sprite* const icon = Icon(character);
  return icon ? IconSize(*icon).x : face->Advance(character, bold);
}

const Sprite* Font::Icon(char32_t character) const {
  for (const auto& [code, sprite] : icons) {
    // The pointer is borrowed from the font's own reference, so it must not outlive the font.
    if (code == character) return &*sprite;
  }
  return nullptr;
}

}  // namespace host
