/*
 * Draws a bar as one image whose own fill amount is the record of progress: absolute setters write
 * it, and relative steps read it back first. `Render` has to come before the image setters, since
 * it creates the image they work on. Animated fills run as routines on the shared runner and move
 * that same amount once a frame.
 */
#include "framework/widgets/bars/fillable.h"

#include <algorithm>

#include "framework/effects/fader.h"

void PFillable::RenderPipeline() {
  fillable = MFactory::CreateMImage(root, nullptr, "fillable", 0, 0, 1);
  SetFillMethod(FillMethod::Horizontal);
}

PFillable& PFillable::SetImage(const Ref<host::Sprite>& sprite) {
  if (sprite) SetName(fillable->SetSprite(sprite).GetSpriteName());
  return *this;
}

PFillable& PFillable::SetImageScale(float scaleX, float scaleY) { return After(fillable->SetScale(scaleX, scaleY)); }

PFillable& PFillable::SetSize(float width, float height) { return After(fillable->SetSize(width, height)); }

PFillable& PFillable::SetImageColor(Color color) { return After(fillable->SetColor(color)); }

PFillable& PFillable::SetImageColor(int r, int g, int b, int a) { return After(fillable->SetColor(r, g, b, a)); }

PFillable& PFillable::RemoveMaterial() { return After(fillable->RemoveMaterial()); }

PFillable& PFillable::SetFillMethod(FillMethod fillMethod) {
  fillable->GetImage().SetFillMethod(fillMethod);
  return *this;
}

PFillable& PFillable::SetFillOrigin(FillOrigin origin) {
  fillable->GetImage().SetFillOrigin(origin);
  return *this;
}

PFillable& PFillable::SetCounterClockwise() {
  fillable->GetImage().SetFillClockwise(false);
  return *this;
}

PFillable& PFillable::SetFillAmount(float amount) {
  if (fillable) fillable->GetImage().SetFillAmount(amount);
  return *this;
}

// Tests the image first because `Fill` reads the current amount before the guard in
// `SetFillAmount` is reached.
PFillable& PFillable::UnFill(float amount) { return fillable ? Fill(-amount) : *this; }

PFillable& PFillable::Fill(float amount) { return SetFillAmount(GetCurrentFill() + amount); }

PFillable& PFillable::Empty() { return SetFillAmount(0); }

float PFillable::GetCurrentFill() const { return fillable->GetImage().FillAmount(); }

PFillable& PFillable::AnimateFill(float fillTo, float speed) { return AnimateFill(0, fillTo, false, speed); }

PFillable& PFillable::AnimateFill(float startFill, float fillTo, bool /*hasStartfill*/, float speed) {
  // The image holds at most 1, so without the cap a target of 1.5 would never be reached and the
  // routine would not end.
  MCoroutine::Instance().Init(iAnimateFill(startFill, std::min(fillTo, 1.0f), speed));
  return *this;
}

Routine PFillable::iAnimateFill(float startFill, float fillTo, float speed) {
  SetFillAmount(startFill);
  // From 0 to 0.5 at speed 0.2, the amounts are 0.2, 0.4 and 0.6, and then the loop ends. A start
  // at or above the target skips it.
  while (fillable && GetCurrentFill() < fillTo) {
    Fill(speed);
    co_await NextFrame();
  }
  // Takes back any overshoot, such as 0.6 to 0.5, and does nothing once the image is gone.
  SetFillAmount(fillTo);
}

PFillable& PFillable::CallFader() {
  fader = New<MFader>(fillable);
  return *this;
}

PFillable& PFillable::FadeInOut(float min, float max, float speed) {
  return After(fader->FadeInOutImage(min, max, speed));
}

PFillable& PFillable::FadeOut() { return After(fader->StopLoop()); }

bool PFillable::CheckAlpha(float alpha) const { return float(fillable->GetColor().a) / 255 == alpha; }

PFillable& PFillable::Destroy() {
  root->Destroy();
  return *this;
}
