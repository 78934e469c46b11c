// Two views of the shop that no screen builds: a header with the sensei between two chests, and a stamp for a card
// that has been bought.
#pragma once

#include "framework/view_kit.h"

class MSpineAnimator;
class MSpineSkeleton;
class PChest;

class PShopHeader final : public AMPrefab<PShopHeader> {
 public:
  using AMPrefab::AMPrefab;

  /// The chests open, and then the sensei moves.
  PShopHeader& WelcomeAnimation();

 private:
  void RenderPipeline() override;
  Routine iWelcomeAnimation();

  Ref<MSpineSkeleton> senseiSpine;
  Ref<MSpineAnimator> mSpineAnimator;
  Ref<PChest> chestOne;
  Ref<PChest> chestTwo;
};

class PBoughtStamp final : public AMPrefab<PBoughtStamp> {
 public:
  using AMPrefab::AMPrefab;

  PBoughtStamp& RemoveMaterial();
  void Destroy() { root->Destroy(); }
  PBoughtStamp& SetStampPosition(float x, float y);
  PBoughtStamp& SetOverlaySize(float width, float height);

 private:
  void RenderPipeline() override;

  Ref<MImage> overlay;
  Ref<MImage> stamp;
};
