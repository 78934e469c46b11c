// How far the player has come towards the next belt.
#pragma once

#include "social/profiles/player_view.h"

class MParticle;
class PFillable;

/// The next belt grows over the present one.
class PPlayerProgressBar final : public APPlayerView<PPlayerProgressBar> {
 public:
  using APPlayerView::APPlayerView;

  void Update() override;
  PPlayerProgressBar& SetNextToZero();
  /// Fills from nothing, with sparks at the edge.
  PPlayerProgressBar& FillAnimation();
  /// The sparks run from `startingPosX` to `startingPosX` - `endPosX`.
  void SpawnAndAnimateFillParticles(float startingPosX, float endPosX);

 private:
  void RenderPipeline() override;
  float Progress() const;

  Ref<PFillable> previous;
  Ref<PFillable> next;
  Ref<MParticle> particle;
};
