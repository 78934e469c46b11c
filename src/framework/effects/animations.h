// An entity's keyframe clips.
#pragma once

#include <string>

#include "framework/effects/animation.h"

/// `root->EnableAnimations().Animations().AddPreMadeAnimation("clock/clockTick").Play("clockTick");`
/// See `MAnimation` and `MAnimationBuilder` for the rules.
class MAnimations final : public Shared {
 public:
  explicit MAnimations(const Ref<MEntity>& mEntity);

  /// Loads "folder/name"; it is played by the name alone.
  MAnimations& AddPreMadeAnimation(const std::string& path);

  /// These build a clip of `speed` seconds, replacing one of that name. Only the move on y keeps an earlier one.
  MAnimations& AddAnimationMoveX(float speed, float start, float end, const std::string& name);
  MAnimations& AddAnimationMoveY(float speed, float start, float end, const std::string& name);
  MAnimations& AddAnimationMoveXY(float speed, float startX, float endX, float startY, float endY,
                                  const std::string& name);
  MAnimations& AddAnimationScale(float speed, float start, float end, const std::string& name);
  MAnimations& AddDummy();
  bool Contains(const std::string& name) const { return MAnimation::Contains(name); }

  MAnimations& Play(const std::string& animationName, WrapMode mode = WrapMode::Default);
  MAnimations& Reverse(const std::string& animationName, WrapMode mode = WrapMode::Default);
  MAnimations& Stop();
  MAnimations& SetSpeed(float speed);
  MAnimations& PlayAutomatically(bool automaticly);
  MAnimations& Enable();
  MAnimations& Disable();

 private:
  MAnimation mAnimation;
  WeakRef<MEntity> mEntity;
};
