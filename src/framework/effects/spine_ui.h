// The wrapper of a skeleton that is drawn in a canvas, like an image.
#pragma once

#include <string>

#include "framework/entities/entity.h"
#include "host/skeleton/skeleton_player.h"

namespace host {
class Graphic;
}
class MSpineCustomization;

class MSpineUI final : public MEntityOf<MSpineUI> {
 public:
  explicit MSpineUI(const Ref<MEntity>& parent);

  /// These take effect with `Init`, which replaces the skeleton.
  MSpineUI& SetDataAsset(Ref<host::SkeletonData> skeletonDataAsset);
  MSpineUI& SetSkin(std::string skinName);
  MSpineUI& SetAnimation(std::string animationName);
  MSpineUI& SetLoop(bool value);
  MSpineUI& Init();

  MSpineUI& SetTimeScale(float timeScale);
  MSpineUI& PlayAnimation(const std::string& animationName, bool loop);
  /// Plays a fighter's move once at that speed. From then on, whatever ends is followed by idling at normal speed.
  MSpineUI& PlayAnimationFigher(const std::string& animationStart, float timeScale);

  /// It no longer catches touches.
  MSpineUI& DisableRaycast();
  MSpineUI& SetColor(int r, int g, int b, int a);
  /// White at that alpha.
  MSpineUI& SetAlpha(int a);
  MSpineUI& AddLayoutElement(bool ignore);
  /// Dresses a fighter in the default look, and returns the builder that changes it.
  Ref<MSpineCustomization> AddCustomSkin();

  const Ref<host::SkeletonData>& DataAsset() const { return dataAsset; }
  host::SkeletonPlayer& GetPlayer() const { return *player; }
  host::Graphic& GetGraphic() const { return *skeletonGraphic; }

 private:
  void OnAnimationCompleteFigher();

  host::Handle<host::SkeletonPlayer> player;
  host::Handle<host::Graphic> skeletonGraphic;
  Ref<host::SkeletonData> dataAsset;
  bool returnsToIdle = false;
};
