// Paints a text that has been laid out.
#pragma once

#include <memory>

#include "host/core/math.h"
#include "host/render/draw_list.h"

namespace host {

class Font;
class Painter;
struct TextLayout;

/// Where the letters and icons of a text fall, a little beyond its lines: nothing is painted when none of it shows.
Rect PaintedBoundsOf(const TextLayout& layout);

/// Paints one text, and keeps the triangles of its letters for the next time it is painted. Most texts stay as they
/// are for many frames, and finding and placing each letter again is most of what a still screen costs to list.
class TextPainting {
 public:
  /// The colour's alpha fades everything. Its tint is for letters outside colour tags; icons keep their own colours.
  /// With `grey`, the letters are drawn in the grey look.
  void Paint(Painter& painter, const std::shared_ptr<const TextLayout>& layout, const Font& font, Color color,
             bool grey);

 private:
  /// All that the letters' triangles are made from besides the layout and the painter's setting: a change of any of
  /// them paints them again.
  struct Inputs {
    int glyphSize = 0;
    Color color;
    bool grey = false;

    bool operator==(const Inputs&) const = default;
  };

  /// The text, its font, its style and its box. Held, so that a new layout never takes the place of this one unnoticed.
  std::shared_ptr<const TextLayout> layout;
  Inputs inputs;
  /// Whether any of the text could be seen, and where; icons are painted each time, as their pictures may still be
  /// loading.
  bool seen = false;
  PaintSetting seenWith;
  KeptPiece letters;
};

}  // namespace host
