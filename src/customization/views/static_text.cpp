/*
 * Fills the label and names it by its first word: "Play now" gives "Play", a single word itself.
 */
#include "customization/views/static_text.h"

PStaticText& PStaticText::SetText(const std::string& text, FontID font, int fontSize, Anchor alignment) {
  const std::string firstWord = text.substr(0, text.find(' '));
  mText->SetText(text).SetFont(font).SetFontSize(fontSize).SetAlignment(alignment).SetName(firstWord);
  return SetName(firstWord);
}
