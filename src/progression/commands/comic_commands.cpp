/*
 * Moves a comic forward one step per tap and leaves it around a fight. While steps remain, a tap
 * starts the next animation and a coroutine on the comic's view; after the last one, the blocker
 * for the next step gives way to the one for the end.
 */
#include "progression/commands/comic_commands.h"

#include "domain/constants/constants_sounds.h"
#include "fight/flow/fight_end_interface.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/spine_animator.h"
#include "framework/widgets/popups/blocker.h"
#include "progression/model/comic.h"
#include "progression/views/comic_view.h"

EVENT_COMIC_NEXT_STEP::EVENT_COMIC_NEXT_STEP(Ref<PComic> pComic, Ref<MSpineAnimator> mSpineAnimator, Ref<Comic> comic,
                                             Ref<PBlocker> blockerNext, Ref<PBlocker> blockerEnd, Ref<MButton> skip)
    : pComic(std::move(pComic)),
      mSpineAnimator(std::move(mSpineAnimator)),
      comic(std::move(comic)),
      blockerNext(std::move(blockerNext)),
      blockerEnd(std::move(blockerEnd)),
      skip(std::move(skip)) {}

void EVENT_COMIC_NEXT_STEP::ScriptedEvent() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::COMICBUBBLE);
  if (comic->getCurrentStep() >= comic->getTotalSteps()) {
    comic->completeStep();
    blockerNext->Disable();
    blockerEnd->Enable().SetScale(1);
    return;
  }
  // The animation is named after the next step, which is read before completeStep moves the comic
  // on.
  mSpineAnimator->Interrupt(std::to_string(comic->getNextStep()), false);
  comic->completeStep();
  MCoroutine::Instance().Init(pComic->iWaitToEnableNext());
}

void EVENT_COMIC_LOAD_FIGHT::ScriptedEvent() { comic->Hide(); }

void EVENT_COMIC_AFTER_FIGHT::ScriptedEvent() {
  // The comic is optional here, but the actions after a win run either way.
  if (comic) comic->Hide();
  bossEnd->PostWinActions();
}
