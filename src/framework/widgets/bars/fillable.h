// A bar drawn by one partly shown picture.
#pragma once

#include "framework/view_kit.h"

class MFader;

using host::FillMethod;
using host::FillOrigin;

/// Amounts are fractions, kept within 0 to 1.
class PFillable final : public AMPrefab<PFillable> {
 public:
  using AMPrefab::AMPrefab;

  /// Also names the root after the sprite. An empty sprite changes nothing.
  PFillable& SetImage(const Ref<host::Sprite>& sprite);
  PFillable& SetImageScale(float scaleX, float scaleY);
  PFillable& SetSize(float width, float height);
  PFillable& SetImageColor(Color color);
  PFillable& SetImageColor(int r, int g, int b, int a);
  PFillable& RemoveMaterial();
  const Ref<MImage>& Fillable() const { return fillable; }

  PFillable& SetFillMethod(FillMethod fillMethod);
  PFillable& SetFillOrigin(FillOrigin origin);
  PFillable& SetCounterClockwise();

  /// These two do nothing without the picture.
  PFillable& SetFillAmount(float amount);
  PFillable& UnFill(float amount);
  PFillable& Fill(float amount);
  PFillable& Empty();
  float GetCurrentFill() const;

  /// Fills from empty, or from `startFill`, by `speed` a frame.
  PFillable& AnimateFill(float fillTo, float speed);
  PFillable& AnimateFill(float startFill, float fillTo, bool hasStartfill, float speed);

  /// Prepares the pulse; the two below throw without it.
  PFillable& CallFader();
  PFillable& FadeInOut(float min, float max, float speed);
  /// Ends the pulse and leaves the bar invisible.
  PFillable& FadeOut();
  /// Whether the opacity, from 0 to 1, is exactly this.
  bool CheckAlpha(float alpha) const;

  PFillable& Destroy();

 private:
  void RenderPipeline() override;
  Routine iAnimateFill(float startFill, float fillTo, float speed);

  Ref<MImage> fillable;
  Ref<MFader> fader;
};
