// One edge of the stage.
#pragma once

#include "framework/views/prefab.h"

class MBoxCollider;
class PPlayer;

/// An unseen box. Once it is rendered that box is its root, so placing the view places the box.
class PEdge final : public AMPrefab<PEdge> {
 public:
  using AMPrefab::AMPrefab;

  /// `player` is the one who is fouled here.
  PEdge& AddCollisionController(const Ref<PPlayer>& player, const Ref<PPlayer>& opponent);
  const Ref<MBoxCollider>& GetMBoxCollider() const { return mBoxCollider; }

 private:
  void RenderPipeline() override;

  Ref<MBoxCollider> mBoxCollider;
};
