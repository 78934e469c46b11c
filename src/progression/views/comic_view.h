// Plays a comic.
#pragma once

#include "framework/view_kit.h"

class Comic;
class MSpineAnimator;
class MSpineUI;
class PBlocker;

/// Goes from step to step by itself, or sooner at a tap. After the last step it waits for one more tap, which runs the
/// command that its owner has bound.
class PComic final : public AMPrefab<PComic> {
 public:
  using AMPrefab::AMPrefab;

  /// Also turns the comic back to its first step.
  PComic& SetSharedData(Ref<Comic> shown);
  PComic& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  /// Lets it go on from the first step, which shows from `Render` on.
  PComic& Play();
  /// Taps no longer speed it up.
  PComic& ManualNext();
  /// Starts the first step of the comic that is bound now.
  PComic& Update();
  void Destroy();

  float GetAnimationDuration() const;
  /// Both stay true once that step is past, as a tap and the clock may advance the comic in the same frame.
  bool IsBeforeLastStep() const;
  bool IsLastStep() const;

  /// Arms the taps, and advances when the step that is playing is over. A tap meanwhile does not call that off.
  Routine iWaitToEnableNext();

 private:
  void RenderPipeline() override;
  Ref<PBlocker> CreateBlocker(const std::string& name, int order) const;
  Ref<AMScriptableEvent> NextStep();

  Ref<MSpineUI> comicSpine;
  Ref<MSpineAnimator> mSpineAnimator;
  Ref<MButton> next;
  Ref<PBlocker> blockerNext;
  Ref<PBlocker> blockerEnd;
  Ref<Comic> comic;
  /// Seconds between the end of a step and the next one.
  float offset = 0.4f;
};
