// A bar with a slanted edge.
#pragma once

#include "framework/view_kit.h"

/// A tilted shape fills, and uncovers the upright picture behind it.
class PFillableMask final : public AMPrefab<PFillableMask> {
 public:
  using AMPrefab::AMPrefab;

  PFillableMask& SetMask(const Ref<host::Sprite>& sprite);
  PFillableMask& SetMaskSize(float width, float height);
  PFillableMask& SetMaskedImage(const Ref<host::Sprite>& sprite);
  PFillableMask& SetMaskedPosition(float posX, float posY);
  /// Tilts the shape, in degrees. The picture stays upright.
  PFillableMask& SetRotations(float value);

  PFillableMask& SetFillAmount(float amount);
  /// These move the fill by a hundredth a frame: up after `delay` seconds, or down to nothing after two.
  PFillableMask& AnimateFill(float toFill, float delay);
  PFillableMask& AnimateUnFill();

 private:
  void RenderPipeline() override;
  float CurrentFill() const { return maskShape->GetImage().FillAmount(); }
  Routine iAnimateFill(float toFill, float delay);
  Routine iAnimateUnFill();

  Ref<MImage> maskShape;
  Ref<MImage> maskedImage;
};
