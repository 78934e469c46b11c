#include "host/ui/label.h"

#include "host/render/painter.h"
#include "host/text/font.h"
#include "host/text/text_layout.h"
#include "host/text/text_painter.h"

namespace host {

void Label::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  layout.reset();
  Changed();
}

void Label::SetFont(Ref<Font> value) {
  font = std::move(value);
  layout.reset();
  Changed();
}

Vec2 Label::PreferredSize() const { return font ? Layout().preferredSize : Vec2(0); }

Rect Label::Caret(int index) const { return font ? Layout().Caret(index) : Rect(); }

void Label::Draw(Painter& painter) const {
  if (!font || text.empty()) return;
  Layout();
  painting.Paint(painter, layout, *font, DrawnColor(), IsGrey());
}

std::optional<Rect> Label::PaintedBounds() const {
  if (!font || text.empty()) return std::nullopt;
  return PaintedBoundsOf(Layout());
}

const TextLayout& Label::Layout() const {
  // Made again for a new text or font, which drop it, or a new style or box. The painting's letters go with it.
  if (!layout || layout->style != style || layout->box != Bounds()) {
    layout = std::make_shared<const TextLayout>(text, *font, style, Bounds());
  }
  return *layout;
}

}  // namespace host
