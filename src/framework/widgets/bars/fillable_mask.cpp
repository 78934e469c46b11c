/*
 * Reveals a picture through a tilted mask: the shape's fill amount decides how much of its child
 * picture can be seen. Both animations wait, then step that one amount each frame on the shared
 * runner. Neither stops the other, so let one finish before starting the next.
 */
#include "framework/widgets/bars/fillable_mask.h"

#include <algorithm>

#include "host/scene/node.h"
#include "host/ui/mask.h"

namespace {

constexpr float kFillPerFrame = 0.01f;
constexpr float kUnFillDelay = 2;

}  // namespace

void PFillableMask::RenderPipeline() {
  maskShape = MFactory::CreateMImage(root, MSpriteCache::Get("bar"), "shape", 0, 0, 1);
  maskShape->SetSize(1200, 400).SetColor(0, 0, 0, 1).RemoveMaterial();
  maskShape->GetNode().Add<host::Mask>();
  maskShape->GetImage().SetFillMethod(host::FillMethod::Horizontal);

  // The picture is a child of the shape, not of the root, because a mask clips only what lies
  // beneath its own node.
  maskedImage = MFactory::CreateMImage(maskShape, MSpriteCache::Get("bar"), "elementBar", 0, 0, 1)->RemoveMaterial();
  SetRotations(-37);
}

PFillableMask& PFillableMask::SetMask(const Ref<host::Sprite>& sprite) { return After(maskShape->SetSprite(sprite)); }

PFillableMask& PFillableMask::SetMaskSize(float width, float height) {
  return After(maskShape->SetSize(width, height));
}

PFillableMask& PFillableMask::SetMaskedImage(const Ref<host::Sprite>& sprite) {
  return After(maskedImage->SetSprite(sprite));
}

PFillableMask& PFillableMask::SetMaskedPosition(float posX, float posY) {
  return After(maskedImage->SetPosition(posX, posY));
}

PFillableMask& PFillableMask::SetRotations(float value) {
  maskShape->SetRotation(value);
  // A whole turn, which is the same heading as 0.
  maskedImage->SetRotation(-360);
  return *this;
}

PFillableMask& PFillableMask::SetFillAmount(float amount) {
  maskShape->GetImage().SetFillAmount(amount);
  return *this;
}

PFillableMask& PFillableMask::AnimateFill(float toFill, float delay) {
  // The picture never holds more than 1, so a higher target would never be reached.
  MCoroutine::Instance().Init(iAnimateFill(std::min(toFill, 1.0f), delay));
  return *this;
}

PFillableMask& PFillableMask::AnimateUnFill() {
  MCoroutine::Instance().Init(iAnimateUnFill());
  return *this;
}

Routine PFillableMask::iAnimateFill(float toFill, float delay) {
  co_await WaitSeconds(delay);
  // The shape is tested again after every wait, as it may be destroyed while the routine sleeps.
  // With the fill at 0.8 and a target of 0.5 no step is taken, and the line after the loop drops
  // it to 0.5 at once.
  while (maskShape && CurrentFill() < toFill) {
    SetFillAmount(CurrentFill() + kFillPerFrame);
    co_await NextFrame();
  }
  if (maskShape) SetFillAmount(toFill);
}

Routine PFillableMask::iAnimateUnFill() {
  co_await WaitSeconds(kUnFillDelay);
  while (maskShape && CurrentFill() > 0) {
    SetFillAmount(CurrentFill() - kFillPerFrame);
    co_await NextFrame();
  }
  // Steps of a hundredth may not land exactly on 0, so the end value is written outright.
  if (maskShape) SetFillAmount(0);
}
