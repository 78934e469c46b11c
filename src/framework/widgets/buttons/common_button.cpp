/*
 * Dresses a text button in one standard look and passes later calls on to it. `RenderPipeline`
 * builds the inner button and sets the defaults through this class's own setters, and callers then
 * change what differs. A price with its icon is a second view, made when `SetTextWithImage` first
 * needs it and kept in `pTextIcon`. The four sprite setters all write to the same image, so the
 * last call wins.
 */
#include "framework/widgets/buttons/common_button.h"

#include "framework/widgets/buttons/button_text.h"
#include "framework/widgets/texts/text_icon.h"

void PCommonButton::RenderPipeline() {
  button = New<PButtonText>(MFactory::NULL_WORLD(root))->Render().SetName("BUTTON_ACTION");
  // These setters go through `button`, so they must follow its creation. They run inside `Render`,
  // which lets calls chained after it override them.
  SetIsYellow().SetTextPosition(0, 11).SetFontSize(120).SetFont(FontID::ETCHED);
}

PCommonButton& PCommonButton::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(button->SetScriptedEvent(std::move(scriptedEvent)));
}

PCommonButton& PCommonButton::ForceExecute() { return After(button->ForceExecute()); }

// Unlike `PButtonTimer::Disable`, this goes to `LockButton`, so the button fades as well.
PCommonButton& PCommonButton::Disable() { return After(button->LockButton()); }

PCommonButton& PCommonButton::Enable() { return After(button->UnlockButton()); }

PCommonButton& PCommonButton::SetText(std::string text) { return After(button->SetText(std::move(text))); }

PCommonButton& PCommonButton::SetFontSize(int size) { return After(button->SetTextFontSize(size)); }

PCommonButton& PCommonButton::SetFont(FontID font) { return After(button->SetFont(font)); }

PCommonButton& PCommonButton::SetTextPosition(float x, float y) { return After(button->SetTextPosition(x, y)); }

PCommonButton& PCommonButton::SetTextWithImage(const std::string& text, int price, std::string icon) {
  // The line break keeps an empty second line under the label: "Buy" becomes "Buy\n". The smaller
  // size and the new position replace the defaults of 120 and (0, 11), and a later `SetText` does
  // not bring those back.
  SetFontSize(70).SetTextPosition(0, 15).SetText(text + "\n");
  // A second call reuses the price view, so prices do not pile up. That view is already rendered
  // and needs `Update` to take the new values, while a new one gets them before its `Render`.
  if (pTextIcon) {
    pTextIcon->SetIcon(std::move(icon)).SetAmount(price).Update();
  } else {
    const Ref<MCanvas> valute = MFactory::NULL_WORLD(root)->SetPosition(60, 0).SetName("valute");
    pTextIcon = New<PTextIcon>(valute)->SetIcon(std::move(icon)).SetAmount(price).Render();
  }
  return *this;
}

PCommonButton& PCommonButton::SetValuteFontSize(int size) { return After(pTextIcon->SetTextSize(size)); }

PCommonButton& PCommonButton::SetIsYellow() {
  return After(button->SetImage(MSpriteCache::Get("Choose_Yellow_Button")));
}

PCommonButton& PCommonButton::SetIsGray() { return After(button->SetImage(MSpriteCache::Get("Choose_Gray_Button"))); }

PCommonButton& PCommonButton::SetBubbleButton() { return After(button->SetImage(MSpriteCache::Get("Bubble_Button"))); }

PCommonButton& PCommonButton::SetStrokeButton() { return After(button->SetImage(MSpriteCache::Get("Button_Stroke"))); }

PCommonButton& PCommonButton::SetButtonColor(int r, int g, int b, int a) {
  return After(button->SetButtonColor(r, g, b, a));
}

PCommonButton& PCommonButton::StrechButton(float scaleX, float scaleY) {
  return After(button->StrechButton(scaleX, scaleY));
}

PCommonButton& PCommonButton::DisableTransition() { return After(button->DisableTransition()); }

PCommonButton& PCommonButton::EnableAnimation() { return After(button->EnableAnimation()); }

PCommonButton& PCommonButton::AddAnimation(const std::string& animationName) {
  return After(button->AddAnimation(animationName));
}

PCommonButton& PCommonButton::PlayAnimation(const std::string& animationName) {
  return After(button->PlayAnimation(animationName));
}

PCommonButton& PCommonButton::AddScaleAnimation() { return After(button->AddScaleAnimation()); }

PCommonButton& PCommonButton::ScaleUp() { return After(button->ScaleUp()); }

// The scale is set directly, so this does not depend on `AddScaleAnimation`.
PCommonButton& PCommonButton::ScaleDown() { return After(button->SetScale(0)); }
