/*
 * Turns a text into placed characters. The constructor reads the markup, gives each character its
 * advance, breaks the row into lines and passes them to Align, which sets the positions and the
 * extent. Lines are spans into `characters`, so that vector must be complete before it is broken
 * and must not grow while they are in use.
 */
#include "host/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "host/text/font.h"

namespace host {
namespace {

using Line = std::span<PlacedCharacter>;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
/// So that a box made as wide as the preferred width does not wrap through rounding.
constexpr float kWidthTolerance = 0.01f;

/// How many characters make up the first line: to its line break, else the words that fit, else the letters that do.
std::size_t FirstLineLength(Line text, float maxWidth) {
  float width = 0;
  std::size_t lastWordStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i].code == '\n') return i + 1;
    width += text[i].advance;
    // Spaces widen the line but never end it, so a run of them may hang over the limit.
    if (text[i].code == ' ') {
      lastWordStart = i + 1;
    } else if (width > maxWidth && i > 0) {
      // With advances of 1 and a limit of 4, "ab cde" overflows at "d" and gives 3, while "abcdef"
      // has no space and gives 4. As i is above 0, a line holds at least one character and
      // BreakIntoLines always moves on.
      return lastWordStart > 0 ? lastWordStart : i;
    }
  }
  return text.size();
}

std::vector<Line> BreakIntoLines(Line text, float maxWidth) {
  std::vector<Line> lines;
  while (!text.empty()) {
    lines.push_back(text.first(FirstLineLength(text, maxWidth)));
    text = text.subspan(lines.back().size());
  }
  return lines;
}

/// The spaces at which a line was wrapped do not count.
float WidthOf(Line line) {
  while (!line.empty() && line.back().code == ' ') line = line.first(line.size() - 1);
  float width = 0;
  for (const PlacedCharacter& character : line) width += character.advance;
  return width;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Font& font, const TextStyle& style, const Rect& box)
    : style(style),
      box(box),
      em(float(std::max(style.fontSize, 0)) * font.SizeFactor()),
      lineHeight(em * font.LineHeight()) {
  const std::vector<MarkedCharacter> marked = ReadMarkup(text, style.richText);
  characters.reserve(marked.size() + 1);
  for (const MarkedCharacter& character : marked) {
    characters.push_back({character, {}, em * font.Advance(character.code, style.IsBold())});
  }
  // Even an empty text thus has one line, which Align's count of steps and Caret's clamp rely on.
  characters.push_back({{'\n'}});

  const std::vector<Line> unwrapped = BreakIntoLines(characters, kNoLimit);
  for (const Line line : unwrapped) preferredSize.x = std::max(preferredSize.x, WidthOf(line));
  // In a box without width each letter would get a line of its own.
  const bool wraps = style.wraps && box.Size().x > 0;
  Align(wraps ? BreakIntoLines(characters, box.Size().x + kWidthTolerance) : unwrapped);
}

void TextLayout::Align(std::span<const Line> lines) {
  const Vec2 anchor = AnchorPoint(style.alignment);
  const float lineStep = lineHeight * style.lineSpacing;
  // Three lines of height 20 at a spacing of 1.5 take 20 + 2 * 30 = 80.
  preferredSize.y = lineHeight + lineStep * float(lines.size() - 1);
  const float bottom = box.min.y + (box.Size().y - preferredSize.y) * anchor.y;
  // Left and right start inside out, so that the first line replaces both.
  extent = {{kNoLimit, bottom}, {-kNoLimit, bottom + preferredSize.y}};

  float y = extent.max.y - lineHeight / 2;
  for (const Line line : lines) {
    float x = box.min.x + (box.Size().x - WidthOf(line)) * anchor.x;
    extent.min.x = std::min(extent.min.x, x);
    for (PlacedCharacter& character : line) {
      character.position = {x, y};
      x += character.advance;
    }
    extent.max.x = std::max(extent.max.x, x);
    y -= lineStep;
  }
}

Rect TextLayout::Caret(int index) const {
  // An index past the end gives the closing line break, just after the last character.
  const Vec2 middle = characters[std::clamp(index, 0, int(characters.size()) - 1)].position;
  const Vec2 half(0, lineHeight / 2);
  return {middle - half, middle + half};
}

}  // namespace host
