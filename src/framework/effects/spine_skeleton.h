// The wrapper of a skeleton that stands in the world.
#pragma once

#include <string>

#include "framework/entities/entity.h"
#include "framework/views/interfaces.h"
#include "host/skeleton/skeleton_player.h"

namespace host {
class CustomSkin;
class Drawable;
}  // namespace host
class MSpineCustomization;

/// It is sorted among the canvases by its own order. `MSpineAnimator` plays its animations.
class MSpineSkeleton final : public MEntityOf<MSpineSkeleton>, public IMBoundable {
 public:
  explicit MSpineSkeleton(const Ref<MEntity>& parent);

  /// These take effect with `Init`, which replaces the skeleton.
  MSpineSkeleton& SetDataAsset(Ref<host::SkeletonData> data);
  MSpineSkeleton& SetInitSkin(std::string initialSkin);
  MSpineSkeleton& SetLoop(bool loop);
  /// Once there is a skeleton, this one also starts at once.
  MSpineSkeleton& SetInitAnimation(std::string initialAnimation);
  MSpineSkeleton& Init();

  MSpineSkeleton& SetTimeScale(float timeScale);
  MSpineSkeleton& SetMeshLayer(int layerOrder);
  /// Dresses a fighter in the default look, and returns the builder that changes it.
  Ref<MSpineCustomization> AddCustomSkin();
  /// Null when there is none.
  const host::SkeletonAnimation* FindAnimation(const std::string& animationName) const;

  /// Destroys it.
  void Unbind() override { Destroy(); }
  void ChangeParent(const Ref<MEntity>& perentToBind) override { SetParent(perentToBind); }

  const Ref<host::SkeletonData>& DataAsset() const { return dataAsset; }
  host::SkeletonPlayer& GetPlayer() const { return *skAnimation; }
  host::Drawable& GetMeshRenderer() const { return *meshRenderer; }
  host::CustomSkin& GetCustomSkin() const;

 private:
  host::Handle<host::SkeletonPlayer> skAnimation;
  host::Handle<host::Drawable> meshRenderer;
  Ref<host::SkeletonData> dataAsset;
};
