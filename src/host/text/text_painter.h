// Paints a text that has been laid out.
#pragma once

#include "host/core/math.h"

namespace host {

class Font;
class Painter;
struct TextLayout;

/// The colour's alpha fades everything. Its tint is for letters outside colour tags; icons keep their own colours.
void PaintText(Painter& painter, const TextLayout& layout, const Font& font, Color color);

}  // namespace host
