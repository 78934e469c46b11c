/*
 * Sets labels out from left to right by an estimated 20 units a character, then styles them
 * through a cursor.
 */
#include "framework/widgets/texts/text_builder.h"

namespace {

constexpr float kCharacterWidth = 20;

}  // namespace

PTextBuilder& PTextBuilder::Append(const std::string& text) {
  // A previous length of 5 puts this label 100 units to the right of that one.
  lastPosX += lastLength * kCharacterWidth;
  mTexts.push_back(MFactory::CreateMText(root, text, "text", lastPosX, 0, 70)->SetAlignment(Anchor::MiddleLeft));
  lastLength = float(mTexts.back()->GetLength());
  return *this;
}

PTextBuilder& PTextBuilder::Edit(int fontSize, Anchor alignment, FontID font) {
  mTexts.at(iterator)->SetFontSize(fontSize).SetAlignment(alignment).SetFont(font);
  ++iterator;
  return *this;
}

PTextBuilder& PTextBuilder::End() {
  iterator = 0;
  return *this;
}
