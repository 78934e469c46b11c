// What the sensei teaches before some bouts.
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/info_boxes/fight_info_box.h"
#include "framework/entities/canvas.h"
#include "framework/entities/mono_behaviour.h"
#include "host/core/scope_exit.h"
#include "host/input/input.h"
#include "host/scene/frame_time.h"
#include "progression/model/tournament_progress.h"

namespace {

// The box opens with its exit disabled, so the caller has to enable it, and has to destroy the box
// too.
Ref<PInfoBox> OpenLessonBox(const char* title, const char* text) {
  const auto box = New<PInfoBox>(PInfoBox::CreateRoot(nullptr));
  box->Render().SetPosition(-14, 39).SetInfoTitle(title).PrepareBlock().DisableExit();
  box->SetInfoText(text).SetTextFont(55).SetTextLineSpacing(1).SetTextPosition(0, -20);
  box->SetNaratorPosition(530, -500, 0).SetFramePosition(0, 30).MoveInNarator().PlayScaleAnimation();
  return box;
}

// The exact comparison holds because iSlowTimeToZero ends by setting the scale to 0 itself.
bool TimeStandsStill() { return host::time::Scale() == 0; }

}  // namespace

// The order of the tests matters: the cast to TournamentTutorial is made only once isTutorial has
// held, and a level without a step gives false.
bool FightResolver::TeachesPunches() const {
  if (!tournament->isTutorial() || tournament->getProgress() != 0) return false;
  const Ref<TutorialStep> step = tournament.To<TournamentTutorial>()->getCurrentTournamentLevel()->getTutorialStep();
  return step && step->getName() == "BLOCK";
}

// If both lessons apply, the one on punches is shown. With neither the routine ends at once,
// without a wait.
Routine FightResolver::iOpeningInfoBox() {
  if (TeachesPunches()) {
    infoBox = OpenLessonBox("Punches", "They give 1 point, but are very fast.\nBe careful in short distance.");
    infoBox->SetTitleFontSize(68).SetTitlePosition(0, 167);
  } else if (blockTutorial) {
    infoBox = OpenLessonBox(
        "Block", "When block is timed well, it can stun your opponent.\nHigher the block level, longer the stun.");
  } else {
    co_return;
  }

  // The box is no part of the scene, so it would outlast a fight that is aborted.
  const ScopeExit close([this] {
    if (infoBox) infoBox->Destroy();
    infoBox = nullptr;
  });
  co_await WaitSeconds(1);
  infoBox->EnableExit();
  co_await WaitUntil([] { return host::input::PointerWentDown(); });
  co_await WaitUntil([] { return host::input::PointerWentUp(); });
}

// The right fighter makes two moves: the first runs to its end, and the second is slowed to a
// standstill so that the player can answer it.
Routine FightResolver::iBlockLesson() {
  playerR->AutoForwardDecision(playerL);
  co_await WaitUntil([&] { return !playerR->Reveal().RevealIsAction(); });
  co_await WaitSeconds(0.1f);

  // From here until the block is over a hit on the left fighter may be ignored.
  playerL->Reveal().CanIgnoreHit = true;
  playerR->AutoForwardDecision(playerL);
  fightUI->EnableLeftControl();
  playerL->EnableControlParticle();
  co_await WaitSeconds(0.25f);
  SlowTimeToZero();
  co_await WaitUntil([&] { return LessonCanGoOn(); });

  // This runs even if no block was made, since LessonCanGoOn also lets a missing strike or a step
  // back through.
  playerL->PerfectBlock(playerR);
  host::time::SetScale(1);
  // From here on Update takes no more taps for the lesson.
  blockTutorial = false;
  co_await WaitUntil([&] { return !playerL->Reveal().IsBlocking; });

  playerL->Reveal().CanIgnoreHit = false;
  DisablePlayerActions();
  fightUI->DisableLeftControlFull();
  playerL->DisableControlParticle();
  aiController->Controller().DestroySelf();
  co_await WaitSeconds(1);
}

bool FightResolver::LessonCanGoOn() const {
  if (playerL->Reveal().IsBlocking) return true;
  // With time stopped no block can come any more if there is no strike, or if it is so far off that the tap was a step.
  return TimeStandsStill() && (!playerR->Reveal().IsStriking || playerL->Reveal().IsGoingBackward);
}

// Takes the tap while time stands still. AutoBackwardDecision does not ask whether the fighter is
// free to move.
void FightResolver::Update() {
  if (!isInitialized || !blockTutorial || !TimeStandsStill()) return;
  if (PPlayer::BackwardWasPressed() && playerR->Reveal().IsStriking) playerL->AutoBackwardDecision(playerR);
}

void FightResolver::SlowTimeToZero() { StartRoutine(iSlowTimeToZero()); }

// From a scale of 1, seven halvings lead to 1/128, which is below 0.01, so the stop takes about
// 0.7 real seconds. A wait in game time would grow longer with each halving.
Routine FightResolver::iSlowTimeToZero() {
  while (host::time::Scale() >= 0.01f) {
    host::time::SetScale(host::time::Scale() / 2);
    co_await WaitRealSeconds(0.1f);
  }
  host::time::SetScale(0);
}
