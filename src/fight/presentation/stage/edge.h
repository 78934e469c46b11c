// The two ends of the stage.
#pragma once

#include "framework/views/prefab.h"

class MBoxCollider;
class MImage;
class PPlayer;

enum class StageSide { Left, Right };

/// The box that fouls a fighter who backs into it. Once it is rendered, the box is its root.
class PEdge final : public AMPrefab<PEdge> {
 public:
  using AMPrefab::AMPrefab;

  /// The edge behind `player`, in its place on the stage.
  static Ref<PEdge> Create(const Ref<MEntity>& stage, StageSide side, const Ref<PPlayer>& player,
                           const Ref<PPlayer>& opponent);
  /// The sign that marks that end of the stage.
  static Ref<MImage> CreateWarning(const Ref<MEntity>& stage, StageSide side);

  /// `player` is the one whom it fouls.
  PEdge& AddCollisionController(const Ref<PPlayer>& player, const Ref<PPlayer>& opponent);
  const Ref<::MBoxCollider>& MBoxCollider() const { return mBoxCollider; }

 private:
  void RenderPipeline() override;

  Ref<::MBoxCollider> mBoxCollider;
};
