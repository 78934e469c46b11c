// One fighter's points.
#pragma once

#include "framework/views/prefab.h"

class MImage;
class MText;

/// Its root must be a canvas.
class PScore final : public AMPrefab<PScore> {
 public:
  using AMPrefab::AMPrefab;

  PScore& Update(int points);
  /// Makes the number jump.
  PScore& Animate();
  /// Makes the number readable in a mirrored score.
  PScore& FlipText();
  PScore& OverrideSorting(int sortingLayer) { return SetLayer(sortingLayer); }

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  Ref<MCanvas> animationRoot;
  Ref<MText> score;
};
