#include "host/text/text_painter.h"

#include <array>

#include "host/render/painter.h"
#include "host/render/projection.h"
#include "host/text/font.h"
#include "host/text/text_layout.h"
#include "host/text/typeface.h"

namespace host {
namespace {

constexpr float kItalicSlant = 0.2f;

/// Letters come in a few sizes only, so that a text that grows does not need new ones each frame. They are made a
/// little larger than they are shown, which keeps them sharp wherever they fall between pixels.
int GlyphSizeFor(float pixelsPerEm) {
  constexpr std::array kSizes{12, 16, 22, 30, 40, 54, 72, 96, 128, 176, 240};
  constexpr float kOversampling = 1.3f;
  for (const int size : kSizes) {
    if (float(size) >= pixelsPerEm * kOversampling) return size;
  }
  return kSizes.back();
}

Color LetterColor(const PlacedCharacter& character, Color color) {
  if (!character.color) return color;
  Color tagged = *character.color;
  tagged.a = std::uint8_t(tagged.a * color.a / 255);
  return tagged;
}

void PaintLetters(Painter& painter, const TextLayout& layout, const Font& font, int size, Color color) {
  const float slant = layout.style.IsItalic() ? kItalicSlant : 0;
  for (const PlacedCharacter& character : layout.characters) {
    if (character.code <= ' ' || font.Icon(character.code)) continue;
    const Typeface::Glyph& glyph = font.Face().GetGlyph(character.code, layout.style.IsBold(), size);
    if (!glyph.sheet) continue;
    std::array<Vec3, 4> corners = CornersOf(glyph.bounds);
    for (Vec3& corner : corners) {
      corner = Vec3(character.position + Vec2(corner.x + corner.y * slant, corner.y) * layout.em, 0);
    }
    painter.Quad(glyph.sheet, corners, LetterColor(character, color), glyph.uv);
  }
}

void PaintIcons(Painter& painter, const TextLayout& layout, const Font& font, Color color) {
  for (const PlacedCharacter& character : layout.characters) {
    const Sprite* const icon = font.Icon(character.code);
    if (!icon) continue;
    const Vec2 size = font.IconSize(*icon) * layout.em;
    const Vec2 corner = character.position - Vec2(0, size.y / 2);
    painter.Quad(icon, {corner, corner + size}, {.a = LetterColor(character, color).a});
  }
}

bool CanSee(const Painter& painter, const TextLayout& layout, Color color) {
  return color.a != 0 && painter.CanSee(PaintedBoundsOf(layout));
}

}  // namespace

Rect PaintedBoundsOf(const TextLayout& layout) {
  const Vec2 overhang(layout.em / 2);
  return {layout.extent.min - overhang, layout.extent.max + overhang};
}

void TextPainting::Paint(Painter& painter, const std::shared_ptr<const TextLayout>& shown, const Font& font,
                         Color color, bool grey) {
  painter.SetGrey(grey);
  DrawList& list = painter.List();
  const Inputs now{GlyphSizeFor(shown->em * painter.PixelsPerUnit()), color, grey};
  const bool unchanged = shown == layout && now == inputs;
  if (!unchanged) {
    layout = shown;
    inputs = now;
  }
  // A text that a move takes across its clip's edge keeps all its letters, so that the next move adds them moved.
  const PaintSetting setting = PaintSetting::Of(painter);
  bool painted = false;
  letters.Add(
      list, setting, unchanged,
      [&] {
        painted = true;
        seen = CanSee(painter, *shown, color);
        seenWith = setting;
        if (seen) PaintLetters(painter, *shown, font, now.glyphSize, color);
      },
      /*whole=*/true);
  // Letters added moved leave out those beyond the clip one by one; its icons follow whether it can be seen there.
  if (!painted && setting != seenWith) {
    seen = CanSee(painter, *shown, color);
    seenWith = setting;
  }
  if (seen) PaintIcons(painter, *shown, font, color);
}

}  // namespace host
