// A text in the interface.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/text/text_painter.h"
#include "host/text/text_style.h"
#include "host/ui/graphic.h"

namespace host {

class Font;
struct TextLayout;

/// Sets a text in the node's rectangle. Lines that do not fit its height overflow; none is ever cut off.
class Label final : public Graphic {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string value);
  /// Without a font nothing is drawn and all measures are 0.
  const Ref<Font>& GetFont() const { return font; }
  void SetFont(Ref<Font> value);

  int FontSize() const { return style.fontSize; }
  void SetFontSize(int value) {
    if (std::exchange(style.fontSize, value) != value) Changed();
  }
  FontStyle GetFontStyle() const { return style.fontStyle; }
  void SetFontStyle(FontStyle value) {
    if (std::exchange(style.fontStyle, value) != value) Changed();
  }
  Anchor Alignment() const { return style.alignment; }
  void SetAlignment(Anchor value) {
    if (std::exchange(style.alignment, value) != value) Changed();
  }
  float LineSpacing() const { return style.lineSpacing; }
  void SetLineSpacing(float value) {
    if (std::exchange(style.lineSpacing, value) != value) Changed();
  }
  /// Whether lines break at the rectangle's width, as they do at first.
  void SetWraps(bool value) {
    if (std::exchange(style.wraps, value) != value) Changed();
  }
  /// Whether tags like `<color=#f00>` are obeyed, as they are at first. Turn it off for what the player types.
  void SetRichText(bool value) {
    if (std::exchange(style.richText, value) != value) Changed();
  }

  /// The width that needs no wrapping, and the height at the rectangle's present width.
  Vec2 PreferredSize() const;
  /// The upright line, of no width, before the shown character of that index or after the last; in the node's space.
  Rect Caret(int index) const;

  void Draw(Painter& painter) const override;
  /// Its setters and its rectangle tell of every change.
  bool PaintsAlikeWhileUnchanged() const override { return true; }
  std::optional<Rect> PaintedBounds() const override;

 private:
  const TextLayout& Layout() const;

  std::string text;
  Ref<Font> font;
  TextStyle style;
  mutable std::shared_ptr<const TextLayout> layout;
  /// Painted again only when the layout, the colour, the look or where and how large it is drawn has changed.
  mutable TextPainting painting;
};
template <>
inline constexpr bool kTellsOfEveryChange<Label> = true;

}  // namespace host
