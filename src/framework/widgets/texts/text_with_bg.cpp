/*
 * Puts a label on a picture, with the label as a child of the background image and that image
 * under the root. Each setter goes straight to one of the two parts, so the view has to be
 * rendered first.
 */
#include "framework/widgets/texts/text_with_bg.h"

void PTextWithBG::RenderPipeline() {
  // Made without a sprite, which SetBackground supplies.
  background = MFactory::CreateMImage(root, nullptr, "textBG", 0, 0, 1);
  text = MFactory::CreateMText(background, "TEST", "text", 0, 0, 70);
}

PTextWithBG& PTextWithBG::SetBackground(const Ref<host::Sprite>& sprite) {
  return After(background->SetSprite(sprite));
}

PTextWithBG& PTextWithBG::SetBackgroundColor(int r, int g, int b, int a) {
  return After(background->SetColor(r, g, b, a));
}

PTextWithBG& PTextWithBG::SetBackgroundAlpha(int alpha) { return After(background->SetAlpha(alpha)); }

PTextWithBG& PTextWithBG::RemoveMaterial() { return After(background->RemoveMaterial()); }

PTextWithBG& PTextWithBG::SetText(std::string value, FontID font, int fontSize) {
  return After(text->SetText(std::move(value)).SetFont(font).SetFontSize(fontSize));
}

PTextWithBG& PTextWithBG::SetTextColor(int r, int g, int b, int a) { return After(text->SetColor(r, g, b, a)); }

PTextWithBG& PTextWithBG::SetAlignment(Anchor anchor) { return After(text->SetAlignment(anchor)); }

PTextWithBG& PTextWithBG::SetTextPosition(float x, float y) { return After(text->SetPosition(x, y)); }

// The label is a child of the background and goes with it.
void PTextWithBG::Destroy() { background->Destroy(); }
