/*
 * Plays skeleton animations through the player of a skeleton or its UI form, with a lock that
 * protects an animation from being replaced. Play and PlayAtEnd respect the lock, while Interrupt
 * and Delay go to the player regardless. Lock closes it, and Unlock starts a routine that opens it
 * after a time and, if one is given, a condition. The durations and names come from the data of
 * the skeleton that the player holds.
 */
#include "framework/effects/spine_animator.h"

#include "framework/effects/spine_skeleton.h"
#include "framework/effects/spine_ui.h"
#include "framework/events/coroutine.h"
#include "host/core/log.h"
#include "host/core/scope_exit.h"

namespace {

constexpr float kBorder = 0.02f;

}  // namespace

MSpineAnimator::MSpineAnimator(const Ref<MSpineSkeleton>& skeleton) : animationState(skeleton->GetPlayer()) {}

MSpineAnimator::MSpineAnimator(const Ref<MSpineUI>& skeleton)
    : animationState(skeleton->GetPlayer()), mSpineUI(skeleton) {}

MSpineAnimator& MSpineAnimator::Play(const std::string& animationName, bool loop) {
  // While locked, the request is dropped rather than queued, so it does not start after the
  // unlock.
  return canInterrupt ? Interrupt(animationName, loop) : *this;
}

MSpineAnimator& MSpineAnimator::Play(const std::string& animationStart, const std::string& /*animationEnd*/,
                                     bool loop) {
  return Play(animationStart, loop);
}

MSpineAnimator& MSpineAnimator::PlayAtEnd(const std::string& animationName, bool loop) {
  // Interrupt ignores the lock, so it is tested here. Without this, a locked animation would be
  // replaced and moved to its end.
  if (!canInterrupt) return *this;
  Interrupt(animationName, loop);
  // GetDuration reads the current entry, which is the new animation only once Interrupt has set
  // it.
  animationState->Seek(GetDuration());
  return *this;
}

MSpineAnimator& MSpineAnimator::Interrupt(const std::string& animationName, bool loop) {
  // The lookup also refuses an empty name, which the player would take for clearing its track.
  animationState->Set(Data().Animation(animationName).name, loop);
  return *this;
}

MSpineAnimator& MSpineAnimator::Delay(const std::string& animationName, float seconds, bool loop) {
  // Queues whether or not the lock is closed, and hands the name on without the lookup that
  // Interrupt makes.
  animationState->Queue(animationName, loop, seconds);
  return *this;
}

MSpineAnimator& MSpineAnimator::Delay(const std::string& /*animationStart*/, const std::string& animationEnd,
                                      float seconds, bool loop) {
  // Only the end animation is queued; the start name is not used.
  return Delay(animationEnd, seconds, loop);
}

MSpineAnimator& MSpineAnimator::Lock() {
  canInterrupt = false;
  return *this;
}

void MSpineAnimator::Unlock(float seconds, Action preLock, Action postLock) {
  UnlockAfter(seconds, std::move(preLock), std::move(postLock), nullptr);
}

void MSpineAnimator::UnlockAfter(float seconds, Action preLock, Action postLock, Ref<AnimationCondition> condition) {
  // With the lock open there is nothing to release, and neither of the two actions is run.
  if (canInterrupt) return;
  MCoroutine::Instance().Init(iUnlock(seconds, std::move(preLock), std::move(postLock), std::move(condition)));
}

// preLock runs before the wait and postLock on the way out, whether the routine finishes or is
// stopped.
Routine MSpineAnimator::iUnlock(float seconds, Action preLock, Action postLock, Ref<AnimationCondition> condition) {
  if (preLock) preLock();
  // A reload stops this routine, and must not leave a fighter or a chest locked for good.
  const ScopeExit release([&] {
    // If the player is gone by then, the lock stays closed and postLock is not called.
    if (!animationState) return;
    // Opened before postLock runs, so that action can itself call Play and be heard.
    canInterrupt = true;
    if (postLock) postLock();
  });
  // The time is a minimum: the condition is first looked at after it, and then once a frame.
  // Without a condition, the routine ends here.
  co_await WaitSeconds(seconds);
  while (animationState && condition && !condition->Condition) co_await NextFrame();
}

int MSpineAnimator::GetAnimationsCount() const { return int(Data().Animations().size()); }

float MSpineAnimator::GetTimeScale() const { return animationState->Speed(); }

// Describes the animation now on the player, so one must have been set. The overload with a name
// needs only the skeleton's data.
float MSpineAnimator::GetDuration() const { return animationState->CurrentEntry().animation->duration; }

float MSpineAnimator::GetDuration(const std::string& animationName) const {
  return Data().Animation(animationName).duration;
}

float MSpineAnimator::GetScaledDuration(const std::string& animationName, float timeScale) const {
  // An animation of 3 seconds at a time scale of 1.5 takes 2. The scale must not be 0.
  return GetDuration(animationName) / timeScale;
}

float MSpineAnimator::GetCurrentAnimTime() const { return animationState->CurrentEntry().AnimationTime(); }

// Only a scale of exactly 1 gives 0.02; both 0.5 and 2 give -0.02.
float MSpineAnimator::ReturnBorder(float timeScale) { return timeScale == 1 ? kBorder : -kBorder; }

MSpineAnimator& MSpineAnimator::RefreshSpineUI(Ref<MSpineUI> skeleton) {
  // Replaces the held UI skeleton only; animationState keeps the player taken at construction.
  mSpineUI = std::move(skeleton);
  return *this;
}

void MSpineAnimator::DebugAnimations() const {
  for (const host::SkeletonAnimation& animation : Data().Animations()) host::Log("ANIM NAME: " + animation.name);
}

const host::SkeletonData& MSpineAnimator::Data() const { return animationState->GetSkeleton().Data(); }
