/*
 * Drives a state machine component on the entity's node through a handle that stays empty until
 * AddAnimator fills it. LoadAnimator then supplies the controller whose states Play names, so a
 * chain runs in that order.
 */
#include "framework/effects/animator.h"

#include "framework/entities/entity.h"
#include "host/animation/animator.h"
#include "host/scene/node.h"

MAnimator& MAnimator::AddAnimator() {
  // Adds a component on each call, and the handle follows the newest.
  animator = mEntity->GetNode().Add<host::Animator>();
  return *this;
}

MAnimator& MAnimator::LoadAnimator(const std::string& path) {
  animator->SetController(host::AnimatorController::Load("animations/" + path));
  return *this;
}

MAnimator& MAnimator::Play(const std::string& animationName) {
  animator->Play(animationName);
  return *this;
}

MAnimator& MAnimator::Play() {
  animator->Restart();
  return *this;
}

MAnimator& MAnimator::SetUnscaledDeltaTime() {
  animator->SetUsesRealTime(true);
  return *this;
}

MAnimator& MAnimator::Enable() {
  animator->SetEnabled(true);
  return *this;
}

MAnimator& MAnimator::Disable() {
  animator->SetEnabled(false);
  return *this;
}

MAnimator& MAnimator::Destroy() {
  // An empty handle is skipped, so this call may come before AddAnimator.
  if (animator) animator->Destroy();
  return *this;
}
