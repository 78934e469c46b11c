/*
 * Puts a tappable button and a countdown label side by side under one canvas root and offers both
 * through a single chain of calls. `RenderPipeline` creates the two parts, so it has to run before
 * the other methods, which go straight through `button` or `timer`. Calls about time and text end
 * at the timer, and calls about taps, picture and size end at the button.
 */
#include "framework/widgets/buttons/button_timer.h"

#include "framework/widgets/timers/timer.h"

void PButtonTimer::RenderPipeline() {
  RootCanvas()->AddRaycaster();
  // It starts with neither a sprite nor a command; `SetImage` and `SetScriptedEvent` supply them.
  button = MFactory::CreateMButton(root, nullptr, "button", nullptr, 0, 0, 1);
  // The label hangs from the root and not from the button, so `ScaleButton` and `SetSize` leave it
  // as it is.
  timer = New<PTimer>(MFactory::NULL_WORLD(root))->Render().SetName("Text");
}

PButtonTimer& PButtonTimer::SetTime(int time) { return After(timer->SetTime(time)); }

// This command is bound to a time of the countdown, while the one in `SetScriptedEvent` is bound
// to the button.
PButtonTimer& PButtonTimer::SetTimedEvent(Ref<AMScriptableEvent> scriptedEvent, int time) {
  return After(timer->BindEvent(std::move(scriptedEvent), time));
}

PButtonTimer& PButtonTimer::Start() { return timer->HasStarted() ? Resume() : ForceStart(); }

// Skips the `HasStarted` test, so a countdown already under way gets the timer's `Start` here and
// not its `Resume`.
PButtonTimer& PButtonTimer::ForceStart() { return After(timer->Start()); }

PButtonTimer& PButtonTimer::Pause() { return After(timer->Pause()); }

PButtonTimer& PButtonTimer::Resume() { return After(timer->Resume()); }

PButtonTimer& PButtonTimer::EnableText() { return After(timer->EnableText()); }

PButtonTimer& PButtonTimer::DisableText() { return After(timer->DisableText()); }

PButtonTimer& PButtonTimer::SetText(std::string text) { return After(timer->SetText(std::move(text))); }

PButtonTimer& PButtonTimer::SetText(std::string text, FontID font, int fontSize) {
  // The text goes through the other overload, so this one pauses the countdown too.
  return SetText(std::move(text)).SetFont(font).SetTextFontSize(fontSize);
}

PButtonTimer& PButtonTimer::ClearText() { return SetText(""); }

PButtonTimer& PButtonTimer::SetTextFontSize(int size) { return After(timer->SetTimerSize(size)); }

PButtonTimer& PButtonTimer::SetTextColor(int r, int g, int b, int a) {
  return After(timer->SetColor(Color::FromBytes(r, g, b, a)));
}

PButtonTimer& PButtonTimer::SetFont(FontID font) { return After(timer->SetFont(font)); }

PButtonTimer& PButtonTimer::SetTextPosition(float x, float y) { return After(timer->SetPosition(x, y)); }

void PButtonTimer::SetTextAligment(Anchor textAnchor) { timer->SetTextAlignment(textAnchor); }

PButtonTimer& PButtonTimer::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(button->AddScriptedEvent(std::move(scriptedEvent)));
}

PButtonTimer& PButtonTimer::LockButton() { return After(button->TurnOff()); }

PButtonTimer& PButtonTimer::UnlockButton() { return After(button->TurnOn()); }

PButtonTimer& PButtonTimer::Disable() { return After(button->Disable()); }

PButtonTimer& PButtonTimer::Enable() { return After(button->Enable()); }

PButtonTimer& PButtonTimer::SetImage(const Ref<host::Sprite>& sprite) {
  return After(button->MImage()->SetSprite(sprite));
}

PButtonTimer& PButtonTimer::HideImage() { return After(button->MImage()->SetAlpha(0)); }

PButtonTimer& PButtonTimer::ScaleButton(float scale) { return After(button->SetScale(scale)); }

PButtonTimer& PButtonTimer::SetSize(float width, float height) { return After(button->SetSize(width, height)); }

// Only the button's image loses its material; the label is not touched.
PButtonTimer& PButtonTimer::ToMSVElement() { return After(button->MImage()->RemoveMaterial()); }
