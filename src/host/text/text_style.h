// How a text is set.
#pragma once

#include "host/ui/rect_transform.h"

namespace host {

// The values are not flags: ask IsBold and IsItalic, which both count the combined one.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextStyle {
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Anchor alignment = Anchor::MiddleCenter;
  // Scales the step from one line to the next, not the height of the first.
  float lineSpacing = 1;
  bool wraps = true;
  bool richText = true;

  bool IsBold() const { return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic; }
  bool IsItalic() const { return fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic; }
  bool operator==(const TextStyle&) const = default;
};

}  // namespace host
