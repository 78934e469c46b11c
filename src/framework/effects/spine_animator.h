// Plays, queues and times the animations of a skeleton.
#pragma once

#include <functional>
#include <string>

#include "framework/events/animation_condition.h"
#include "host/scene/handle.h"
#include "host/scene/routine.h"

namespace host {
class SkeletonData;
class SkeletonPlayer;
}  // namespace host
class MSpineSkeleton;
class MSpineUI;

/// Its lock keeps a move from being interrupted. An unknown name throws, and so does asking about the current
/// animation when there is none. Times are the animation's own seconds unless they are called scaled.
class MSpineAnimator final : public Shared {
 public:
  using Action = std::function<void()>;

  explicit MSpineAnimator(const Ref<MSpineSkeleton>& skeleton);
  explicit MSpineAnimator(const Ref<MSpineUI>& skeleton);

  /// These do nothing while it is locked. A follow-up is only named here; `Delay` queues it.
  MSpineAnimator& Play(const std::string& animationName, bool loop);
  MSpineAnimator& Play(const std::string& animationStart, const std::string& animationEnd, bool loop);
  MSpineAnimator& PlayAtEnd(const std::string& animationName, bool loop);

  /// These act whether it is locked or not.
  MSpineAnimator& Interrupt(const std::string& animationName, bool loop);
  MSpineAnimator& InteruptManual(const std::string& animationName, bool loop) { return Interrupt(animationName, loop); }
  /// Queues an animation to start `seconds` after the start of the one before it.
  MSpineAnimator& Delay(const std::string& animationName, float seconds, bool loop);
  MSpineAnimator& Delay(const std::string& animationStart, const std::string& animationEnd, float seconds, bool loop);

  MSpineAnimator& Lock();
  bool CanInterrupt() const { return canInterrupt; }
  /// If it is locked: runs `preLock` now, and after the game seconds opens the lock and runs `postLock`. Nothing
  /// cancels this, so it also opens a lock that was closed again meanwhile. It ends if the skeleton is destroyed.
  void Unlock(float seconds, Action preLock = nullptr, Action postLock = nullptr);
  /// The same, but it also waits for the condition.
  void UnlockAfter(float seconds, Action preLock, Action postLock, Ref<AnimationCondition> condition);

  int GetAnimationsCount() const;
  float GetTimeScale() const;
  float GetDuration() const;
  float GetDuration(const std::string& animationName) const;
  float GetScaledDuration() const { return GetScaledDuration(GetTimeScale()); }
  float GetScaledDuration(float timeScale) const { return GetDuration() / timeScale; }
  float GetScaledDuration(const std::string& animationName, float timeScale) const;
  float GetCurrentAnimTime() const;
  /// From 0 to 1.
  float GetCurrentAnimPCT() const { return GetCurrentAnimTime() / GetDuration(); }
  static float ReturnBorder(float timeScale);

  MSpineAnimator& RefreshSpineUI(Ref<MSpineUI> skeleton);
  void DebugAnimations() const;

 private:
  const host::SkeletonData& Data() const;
  Routine iUnlock(float seconds, Action preLock, Action postLock, Ref<AnimationCondition> condition);

  host::Handle<host::SkeletonPlayer> animationState;
  bool canInterrupt = true;
  Ref<MSpineUI> mSpineUI;
};
