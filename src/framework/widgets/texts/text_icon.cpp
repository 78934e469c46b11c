/*
 * Draws a prefix and an amount beside an icon. The setters for amount, prefix and icon name only
 * store values, which RenderPipeline reads to build the label and the image, and from which Update
 * refreshes the amount and the sprite. The setters for position, font, size and material act on
 * the built parts, so they have to come after rendering.
 */
#include "framework/widgets/texts/text_icon.h"

void PTextIcon::RenderPipeline() {
  amountText = MFactory::CreateMText(root, text + std::to_string(amount), "text", -450, -22, 70);
  amountText->SetAlignment(Anchor::MiddleRight);
  icon = MFactory::CreateMImage(root, MSpriteCache::Get(iconSource), "icon", 0, -22, 1);
}

PTextIcon& PTextIcon::SetAmount(int value) {
  amount = value;
  return *this;
}

PTextIcon& PTextIcon::SetTextBeforeAmount(std::string value) {
  text = std::move(value);
  return *this;
}

PTextIcon& PTextIcon::SetIcon(std::string value) {
  iconSource = std::move(value);
  return *this;
}

PTextIcon& PTextIcon::Update() {
  amountText->SetText(amount);
  icon->SetSprite(MSpriteCache::Get(iconSource));
  return *this;
}

PTextIcon& PTextIcon::SetTextPosition(float x, float y) { return After(amountText->SetPosition(x, y)); }

PTextIcon& PTextIcon::SetIconPosition(float x, float y) { return After(icon->SetPosition(x, y)); }

PTextIcon& PTextIcon::SetFont(FontID fontId) { return After(amountText->SetFont(fontId)); }

PTextIcon& PTextIcon::SetTextSize(int size) { return After(amountText->SetFontSize(size)); }

PTextIcon& PTextIcon::RemoveMaterial() { return After(icon->RemoveMaterial()); }

PTextIcon& PTextIcon::Destroy() {
  root->Destroy();
  return *this;
}
