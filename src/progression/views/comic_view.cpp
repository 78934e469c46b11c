/*
 * Plays a comic step by step on one spine animation. A comic must be bound before rendering, which
 * loads its skeleton; `Play` then arms the button and the blocker and waits out the first
 * animation. A tap or the end of that wait executes `EVENT_COMIC_NEXT_STEP`, which is given the
 * animator, the comic and the controls. `Update` swaps in another comic without building the view
 * again.
 */
#include "progression/views/comic_view.h"

#include "domain/constants/constants_sounds.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/spine_animator.h"
#include "framework/effects/spine_ui.h"
#include "framework/widgets/popups/blocker.h"
#include "progression/commands/comic_commands.h"
#include "progression/model/comic.h"

namespace {

constexpr const char* kFirstStep = "1";
constexpr const char* kSkin = "default";

/// A comic is large and seldom seen twice, so the cache may let go of it.
Ref<host::SkeletonData> SkeletonOf(const Comic& comic) { return MSpineCache::Get(comic.getSpineSkeleton(), true); }

}  // namespace

PComic& PComic::SetSharedData(Ref<Comic> shown) {
  comic = std::move(shown);
  // Null is allowed here, and `Play` then does nothing, but rendering and `Update` need a comic.
  if (comic) comic->resetSteps();
  return *this;
}

PComic& PComic::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  // Needs a rendered view, since `blockerEnd` is created there.
  return After(blockerEnd->SetScriptedEvent(std::move(scriptedEvent)));
}

void PComic::RenderPipeline() {
  blockerNext = CreateBlocker("blockerNext", 20);
  comicSpine = MFactory::CreateMSpineUI(root, SkeletonOf(*comic), kFirstStep, kSkin, false, "comicSpine", 0, 0, 1);
  mSpineAnimator = New<MSpineAnimator>(comicSpine);
  const Ref<MCanvas> nextHolder = MFactory::NULL_WORLD(root)->ToCenter().SetName("Next");
  next = MFactory::CreateMButton(nextHolder, MSpriteCache::Get("Next"), "Next", nullptr, 437, -898, 0.4f);
  // Its order of 25 places it above `blockerNext` at 20, so it starts disabled and at zero scale
  // to leave the taps to that one.
  blockerEnd = CreateBlocker("blockerEnd", 25)->SetScale(0).Disable();
  MButton::EnableEvents();
}

Ref<PBlocker> PComic::CreateBlocker(const std::string& name, int order) const {
  return New<PBlocker>(MFactory::NULL_WORLD(root)->ToCenter().OverrideSorting(order))
      ->Render()
      .SetDarkness(0)
      .SetName(name);
}

PComic& PComic::Play() {
  if (!comic || comic->isSeen()) return *this;
  MAudioPlayer::Play(CONSTANTS_SOUNDS::COMICBUBBLE);
  MCoroutine::Instance().Init(iWaitToEnableNext());
  return *this;
}

Routine PComic::iWaitToEnableNext() {
  // Bound before the wait, so that a tap can move on without waiting for the animation to end.
  next->AddScriptedEvent(NextStep());
  blockerNext->SetScriptedEvent(NextStep());
  co_await WaitSeconds(GetAnimationDuration() + offset);
  // The view may be gone after the wait, so that is checked before the comic is touched. Taps may
  // also have moved the comic past its last step by then.
  if (!IsAbsent() && comic->getCurrentStep() <= comic->getTotalSteps()) NextStep()->Execute();
}

Ref<AMScriptableEvent> PComic::NextStep() {
  // Each event is given the animator and the comic of this moment, so one made before `Update`
  // belongs to the earlier comic.
  return New<EVENT_COMIC_NEXT_STEP>(*this, mSpineAnimator, comic, blockerNext, blockerEnd, next);
}

PComic& PComic::ManualNext() {
  next->Disable().Hide();
  return After(blockerNext->Disable());
}

PComic& PComic::Update() {
  comicSpine->SetDataAsset(SkeletonOf(*comic)).SetAnimation(kFirstStep).SetSkin(kSkin).Init();
  mSpineAnimator = New<MSpineAnimator>(comicSpine);
  // Until `Play`, a tap would otherwise step the comic that was bound before, and that one to its end.
  return After(blockerNext->SetScriptedEvent(nullptr).Enable());
}

void PComic::Destroy() {
  DestroyNew();
  // Follows `DestroyNew()`, so that the view is torn down before the cache is flushed.
  MSpineCache::Flush();
}

float PComic::GetAnimationDuration() const { return mSpineAnimator->GetDuration(); }

// With 5 steps this is true from step 4 on, so it also holds on the last step.
bool PComic::IsBeforeLastStep() const { return comic->getCurrentStep() + 1 >= comic->getTotalSteps(); }

bool PComic::IsLastStep() const { return comic->getCurrentStep() >= comic->getTotalSteps(); }
