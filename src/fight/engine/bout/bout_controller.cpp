/*
 * Switches the fighters' actions and the HUD's controls together, so that a flow can open play
 * with StartPlay and close it with StopPlay. The fighters and the HUD must be set before any of
 * these calls.
 */
#include "fight/engine/bout/bout_controller.h"

#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/hud/fight_ui.h"

// The left fighter is tested first, so he is the one to come forward if both are near their edges.
void BoutController::SeparateFight() {
  if (playerL->Reveal().DangerZone) {
    playerL->SeparateForwardDZ();
    playerR->SeparateBackwardDZ();
  } else if (playerR->Reveal().DangerZone) {
    playerR->SeparateForwardDZ();
    playerL->SeparateBackwardDZ();
  } else {
    playerR->SeparateBackward();
    playerL->SeparateBackward();
  }
}

void BoutController::EnablePlayerActions() {
  for (const Ref<PPlayer>& fighter : {playerL, playerR}) {
    fighter->EnableCollisionDetection().EnableEdgeCollision().EnableGameInput().ScoreInputUnlock();
  }
}

void BoutController::DisablePlayerActions() {
  for (const Ref<PPlayer>& fighter : {playerL, playerR}) {
    fighter->DisableCollisionDetection().DisableEdgeCollision().DisableGameInput();
  }
}

void BoutController::EnableControls() { fightUI->EnableLeftControl().EnableRightControl().EnableBadInput(); }

void BoutController::DisableControls() {
  fightUI->DisableLeftControlFull().DisableRightControlFull().DisableBadInput();
}

void BoutController::StartPlay() {
  EnablePlayerActions();
  EnableControls();
  // Only the left fighter has his control particle switched, here and in StopPlay.
  playerL->EnableControlParticle();
}

void BoutController::StopPlay() {
  DisablePlayerActions();
  DisableControls();
  playerL->DisableControlParticle();
}
