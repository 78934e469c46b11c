/*
 * Gives an entity a chainable set of calls for building, loading and playing clips, each passed on
 * to one MAnimation. The entity is held weakly and locked only to build a clip, because the
 * builder reads the values to hold from it. The clips land in the table that all entities share,
 * so names have to be chosen with other entities in mind.
 */
#include "framework/effects/animations.h"

#include "framework/entities/entity.h"

MAnimations::MAnimations(const Ref<MEntity>& mEntity) : mAnimation(mEntity), mEntity(mEntity) {
  // Attaches the player at once, so that a chain can go straight from adding a clip to playing it.
  mAnimation.AddAnimationComponent();
}

MAnimations& MAnimations::AddPreMadeAnimation(const std::string& path) {
  mAnimation.LoadClip(path);
  return *this;
}

MAnimations& MAnimations::AddAnimationMoveX(float speed, float start, float end, const std::string& name) {
  mAnimation.BuildAnimationClip(MAnimationBuilder::TranslationX(mEntity.Lock(), speed, start, end), name);
  return *this;
}

MAnimations& MAnimations::AddAnimationMoveY(float speed, float start, float end, const std::string& name) {
  // The name may have been registered by another entity, and its clip then stays as it is, with
  // the x held there. If an entity at x 5 built "drop", one at x 9 that asks for "drop" plays the
  // clip that holds 5.
  if (Contains(name)) return *this;
  mAnimation.BuildAnimationClip(MAnimationBuilder::TranslationY(mEntity.Lock(), speed, start, end), name);
  return *this;
}

MAnimations& MAnimations::AddAnimationMoveXY(float speed, float startX, float endX, float startY, float endY,
                                             const std::string& name) {
  const Ref<host::Clip> clip = MAnimationBuilder::TranslationXY(mEntity.Lock(), speed, startX, endX, startY, endY);
  mAnimation.BuildAnimationClip(clip, name);
  return *this;
}

MAnimations& MAnimations::AddAnimationScale(float speed, float start, float end, const std::string& name) {
  mAnimation.BuildAnimationClip(MAnimationBuilder::Scale(mEntity.Lock(), speed, start, end), name);
  return *this;
}

// Registers a one-second move of x from 2 to 3 and replaces any clip of that name.
MAnimations& MAnimations::AddDummy() { return AddAnimationMoveX(1, 2, 3, "666"); }

MAnimations& MAnimations::Play(const std::string& animationName, WrapMode mode) {
  mAnimation.Play(animationName, mode);
  return *this;
}

MAnimations& MAnimations::Reverse(const std::string& animationName, WrapMode mode) {
  mAnimation.Reverse(animationName, mode);
  return *this;
}

MAnimations& MAnimations::Stop() {
  mAnimation.Stop();
  return *this;
}

MAnimations& MAnimations::SetSpeed(float speed) {
  mAnimation.SetSpeed(speed);
  return *this;
}

MAnimations& MAnimations::PlayAutomatically(bool automaticly) {
  mAnimation.PlayAutomaticly(automaticly);
  return *this;
}

MAnimations& MAnimations::Enable() {
  mAnimation.Enable();
  return *this;
}

MAnimations& MAnimations::Disable() {
  mAnimation.Disable();
  return *this;
}
