// The animated chest that every chest screen shows.
#pragma once

#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"

class AnimationCondition;
class ChestBase;
class MAnimation;
class MBoundingBox;
class MButton;
class MParticle;
class MSpineAnimator;
class MSpineSkeleton;

/// It drops in when it is rendered or redrawn. It stands in the world, so its root need not be a canvas.
class PChest final : public AMPrefab<PChest>, public IMUpdatable, public IMBoundable {
 public:
  using AMPrefab::AMPrefab;

  /// Throws for a record that is no chest.
  PChest& SetSharedData(const Ref<BaseObject>& sharedData);
  void Update() override;

  /// The skeleton's sorting order among the canvases.
  PChest& SetLayer(int layerOrder);
  /// Moves the skeleton inside the root.
  PChest& SetChestPosition(float x, float y);

  /// Prepares `MoveUp`, which lifts the root to the middle of an opening screen.
  PChest& AddAnimationComponents();
  PChest& MoveUp();
  /// Prepares `SetParticle`, which has an effect travel with the chest's mouth.
  PChest& AddBoundingBox();
  PChest& SetParticle(const Ref<MParticle>& particle);

  PChest& Spawn();
  /// The closed chest rattles: after what it is playing now, after its entrance, or from now on.
  PChest& SpawnDelay(bool loop = false);
  PChest& DelayShake(bool canLoop);
  PChest& ShakeLoop();
  PChest& Shake() { return *this; }
  /// Opens at once, or after what it is playing now and then stays astir.
  PChest& Open();
  PChest& AfterSpawn(const Ref<MButton>& toUnlock);
  /// Throws out a reward. The button is off until `cancelPCT` of that has played and the condition holds.
  PChest& Tap(const Ref<MButton>& toUnlock, float cancelPCT, const Ref<AnimationCondition>& condition);

  void Unbind() override { root->Destroy(); }
  void ChangeParent(const Ref<MEntity>& /*perentToBind*/) override {}

 private:
  void RenderPipeline() override;
  PChest& QueueShake(float delay, bool loop);

  Ref<MSpineSkeleton> chestSpine;
  Ref<MSpineAnimator> mSpineAnimator;
  Ref<MBoundingBox> chestBoundingBox;
  Ref<ChestBase> chest;
  Ref<MAnimation> chestSpineMove;
};
