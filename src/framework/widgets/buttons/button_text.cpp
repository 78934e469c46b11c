/*
 * Puts a button and a label side by side under one canvas and passes each call on to one of them,
 * returning itself for chaining. As siblings they are moved, scaled, hidden and faded apart, while
 * clips play on the root and so carry both. The setters need the parts that `RenderPipeline`
 * makes, so they come after rendering. For clips the order is `EnableAnimation`, `AddAnimation`,
 * `PlayAnimation`.
 */
#include "framework/widgets/buttons/button_text.h"

void PButtonText::RenderPipeline() {
  RootCanvas()->AddRaycaster();
  // Starts with no picture; `SetImage` gives it one.
  button = MFactory::CreateMButton(root, nullptr, "button", nullptr, 0, 0, 1);
  text = MFactory::CreateMText(root, "", "text", 0, 0, 70);
}

PButtonText& PButtonText::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(button->AddScriptedEvent(std::move(scriptedEvent)));
}

PButtonText& PButtonText::ForceExecute() { return After(button->ForceExecute()); }

// Only the button is turned off. The label is no child of it and keeps its own colour and alpha.
PButtonText& PButtonText::LockButton() { return After(button->TurnOff()); }

PButtonText& PButtonText::UnlockButton() { return After(button->TurnOn()); }

PButtonText& PButtonText::Disable() { return After(button->Disable()); }

PButtonText& PButtonText::Enable() { return After(button->Enable()); }

PButtonText& PButtonText::HideButton() { return After(button->Hide()); }

PButtonText& PButtonText::ShowButton() { return After(button->Show()); }

PButtonText& PButtonText::SetImage(const Ref<host::Sprite>& sprite) {
  return After(button->MImage()->SetSprite(sprite));
}

PButtonText& PButtonText::SetImage(const Ref<host::Sprite>& sprite, float width, float height) {
  return After(button->MImage()->SetSprite(sprite, width, height));
}

PButtonText& PButtonText::SetButtonPosition(float x, float y) { return After(button->SetPosition(x, y)); }

PButtonText& PButtonText::SetSize(float width, float height) { return After(button->SetSize(width, height)); }

// Keeps the height as it is: from a scale of (1, 2), a value of 3 gives (3, 2).
PButtonText& PButtonText::SetScaleX(float scaleX) { return StrechButton(scaleX, button->GetScale().y); }

PButtonText& PButtonText::StrechButton(float scaleX, float scaleY) { return After(button->SetScale(scaleX, scaleY)); }

PButtonText& PButtonText::SetButtonColor(int r, int g, int b, int a) {
  return After(button->MImage()->SetColor(r, g, b, a));
}

PButtonText& PButtonText::SetBackgroundAlpha(int alpha) { return After(button->MImage()->SetAlpha(alpha)); }

// Takes away only the picture's alpha. Unlike `HideButton`, it leaves the button itself shown, and
// `SetBackgroundAlpha` brings the picture back.
PButtonText& PButtonText::HideImage() { return SetBackgroundAlpha(0); }

// The label keeps its material; only the button's picture loses one.
PButtonText& PButtonText::ToMSVElement() { return After(button->MImage()->RemoveMaterial()); }

PButtonText& PButtonText::DisableTransition() { return After(button->DisableTransition()); }

PButtonText& PButtonText::SetText(std::string value) { return After(text->SetText(std::move(value))); }

PButtonText& PButtonText::SetText(std::string value, FontID font, int fontSize) {
  return After(text->SetText(std::move(value)).SetFont(font).SetFontSize(fontSize));
}

PButtonText& PButtonText::SetText(int value) { return After(text->SetText(value)); }

// `GetIntValue` throws after this until a number is set, as an empty label is no whole number.
PButtonText& PButtonText::ClearText() { return SetText(""); }

PButtonText& PButtonText::SetTextFontSize(int size) { return After(text->SetFontSize(size)); }

PButtonText& PButtonText::SetFont(FontID font) { return After(text->SetFont(font)); }

PButtonText& PButtonText::SetTextAligment(Anchor textAnchor) { return After(text->SetAlignment(textAnchor)); }

PButtonText& PButtonText::SetTextPosition(float x, float y) { return After(text->SetPosition(x, y)); }

PButtonText& PButtonText::EnableAnimation() { return After(root->EnableAnimations()); }

PButtonText& PButtonText::AddAnimation(const std::string& animationName) {
  return After(root->Animations().AddPreMadeAnimation(animationName));
}

// Takes the bare clip name, without the folder that `AddAnimation` wants:
// "button/commonButtonScale" is added, "commonButtonScale" is played.
PButtonText& PButtonText::PlayAnimation(const std::string& animationName) {
  return After(root->Animations().Play(animationName));
}

// Enables animations first, because the clip is added to what that call sets up on the root.
PButtonText& PButtonText::AddScaleAnimation() { return EnableAnimation().AddAnimation("button/commonButtonScale"); }

PButtonText& PButtonText::ScaleUp() { return PlayAnimation("commonButtonScale"); }
