// The tools of `TutorialController` that the present lessons do without.
#include <fmt/format.h>

#include <cstdlib>

#include "domain/constants/constants_fight.h"
#include "domain/domain_cache.h"
#include "fight/engine/ai/ai_adapter.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/model/ai.h"
#include "fight/presentation/fight_vfx.h"
#include "fight/presentation/hud/fight_ui.h"
#include "framework/debug.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/widgets/narrator/sensei.h"
#include "items/model/ability.h"
#include "tutorial/fight/tutorial_controller.h"
#include "tutorial/fight/tutorial_indicator.h"
#include "tutorial/fight/tutorial_resolver.h"

// Acts on the same AIController that TurnOnAi sets going, so Initialize must have run.
void TutorialController::SetAiDumbLvl(int level) { aiController->Controller().SetDumbLvl(level); }

void TutorialController::DestroyAiController() {
  // OnDestroy comes through here even if Initialize never ran, and then there is nothing to
  // destroy. Only Initialize makes a new controller, so TurnOnAi and the other AI calls have no
  // place after this.
  if (aiController) aiController->Destroy();
}

void TutorialController::MoveOpponentBackward() { playerR->AutoBackwardDecision(playerL); }

void TutorialController::MovePlayerBackward() { playerL->AutoBackwardDecision(playerR); }

void TutorialController::NextAbOpponent() { playerR->ShowAbility(); }

void TutorialController::DisablePlayerActions() {
  // The regular bout's work comes first; the velocities are zeroed afterwards, so that nothing it
  // does to them can remain.
  BoutController::DisablePlayerActions();
  playerL->SetUniqueVelocity(0);
  playerR->SetUniqueVelocity(0);
}

void TutorialController::StopPlayers() {
  playerL->SetSharedVelocity(0);
  playerR->SetSharedVelocity(0);
}

// Freezes the fighters by their own time scale. The global one, which iSlowTimeToZero halves, is
// left alone, so the rest of the scene keeps its pace.
void TutorialController::StopPlayersTS() {
  playerL->Fighter()->SetTimeScale(0);
  playerR->Fighter()->SetTimeScale(0);
}

void TutorialController::ContinuePlayersTS() {
  playerL->SetUniqueTimescale(1);
  playerR->SetUniqueTimescale(1);
}

void TutorialController::PlayerLPerfectBlock() { playerL->FakePerfectBlock(); }

// These are the places of a regular bout. The scene first puts the opponent at
// START_POSITION_R_X_TUTORIAL instead, so calling this during the lessons shifts him.
void TutorialController::UpdatePlayerPositions() {
  playerL->UpdatePosition(CONSTANTS_FIGHT::START_POSITION_L_X, CONSTANTS_FIGHT::START_POSITION_Y);
  playerR->UpdatePosition(CONSTANTS_FIGHT::START_POSITION_R_X, CONSTANTS_FIGHT::START_POSITION_Y);
}

void TutorialController::UpdatePlayers() {
  playerL->Update();
  playerR->Update();
}

// The fighter and the AI adapter get the same cached opponent, so that his body and his decisions
// rest on one set of data. Change both together. The player's side has its counterpart in
// STutorialFight::RefreshPlayer.
void TutorialController::RefreshPlayerR() {
  // Update comes after the new data is set, so that it works with the new opponent and not the old
  // one.
  playerR->SetSharedData(MDomainCache::tutorialAi, tournament).Update();
  ai->SetSharedData(MDomainCache::tutorialAi);
}

void TutorialController::ShowPlayers() {
  ShowPlayerL();
  ShowPlayerR();
}

void TutorialController::ShowPlayerL() { playerL->ShowPlayer(); }

void TutorialController::ShowPlayerR() { playerR->ShowPlayer(); }

// Asks the opponent's fighter, while CheckAiInRange asks the AI controller and ReturnPlayerInRange
// judges from the player's side.
bool TutorialController::IsAiInStrikingDistance() const { return playerR->StrikingDistance(playerL); }

bool TutorialController::CheckAiInRange() const { return aiController->Controller().AiInRange(); }

float TutorialController::ReturnDistance() const { return playerL->DistanceToOtherPlayer(playerR); }

// The limit grows with the reach of the player's current ability and includes the limit itself:
// with a reach of 150, he is in range up to EQUILIBRIUM + 130. It needs a current ability, since
// the pointer is followed unchecked.
bool TutorialController::ReturnPlayerInRange() const {
  const double reach = playerL->Properties().GetCurrentAbility()->getDynamicDistance();
  return ReturnDistance() <= PlayerProperties::EQUILIBRIUM - 20 + reach;
}

// Either side can end the bout: 8 to 0 and 0 to 8 both count, while 10 to 3 is a lead of only 7
// and plays on unless the HUD reports the end. CheckDomination looks at the player's lead alone.
bool TutorialController::CheckEnd() const { return std::abs(Lead()) >= kDecidingLead || fightUI->EndGame(); }

void TutorialController::ShowIndicator() { indicator->Show(); }

void TutorialController::HideText() { indicator->HideText(); }

void TutorialController::TutorialIndicatorDestroy() { indicator->DestroyIndicator(); }

void TutorialController::ScaleIndicator() { playerL->ScaleRangeIndicator(); }

void TutorialController::RangeIndicatorInitial() { playerL->IndicatorInitialScale(); }

void TutorialController::ShowControls() { fightUI->ShowControls(); }

void TutorialController::HideControls() { fightUI->HideControls(); }

void TutorialController::ShowIndicatorKnob() { fightUI->ShowIndicatorKnob(); }

void TutorialController::ShowScores() { fightUI->ShowScores(); }

void TutorialController::HideAbQue() { fightUI->HideQue(); }

void TutorialController::HideUI() { fightUI->AnimateHide(); }

void TutorialController::StopTimer() { fightUI->PauseTimer(); }

void TutorialController::EnableFightCamera() { fightUI->EnableCamera(); }

void TutorialController::DisableFightCamera() { fightUI->DisableCamera(); }

void TutorialController::PlayStartParticle(bool isGoldenEnabled) {
  if (isGoldenEnabled) {
    fightVFX->PlayStartCountdown(0);
  } else {
    fightVFX->PlayGoldenPoint();
  }
}

void TutorialController::LockSenseiBox() { sensei->LockInfoBox(); }

void TutorialController::SetSenseiBoxEvent(TutorialResolver& resolver) { sensei->SetTutorialEvent(resolver); }

void TutorialController::MoveSensei(float x) { sensei->Move(x); }

// This and the calls below go to the HUD, not to the sensei member, so they neither open nor close
// what ShowSenseiBox shows.
void TutorialController::ShowInfoBox() { fightUI->ShowInfoBox(); }

void TutorialController::HideInfoBox() { fightUI->HideInfoBox(); }

void TutorialController::RemoveInfoBox() { fightUI->RemoveInfoBox(); }

void TutorialController::DestroyInfoBox() { fightUI->DestroyInfoBox(); }

// Mind the order of the numbers: the text size comes before the position and the title size after
// it, while ShowSenseiBox takes the title size first and both sizes together. They convert into
// one another, so a mix-up still compiles.
void TutorialController::PrepareInfoBox(std::string titleText, std::string infoText, int fontSize, float posX,
                                        float posY, int titleFontSize, float lineSpacing) {
  fightUI->PrepareInfoBox(std::move(titleText), std::move(infoText), fontSize, posX, posY, titleFontSize, lineSpacing);
}

void TutorialController::ChangeInfoBoxParent(const Ref<MEntity>& parent) { fightUI->ChangeInfoBoxParent(parent); }

void TutorialController::CreateDistanceBox() { fightUI->CreateDistanceBox(); }

void TutorialController::DestroyDistanceBox() { fightUI->DestroyDistanceBox(); }

void TutorialController::MoveInNarator() { fightUI->MoveInNarator(); }

void TutorialController::MoveInNaratorDistance() { fightUI->MoveInNaratorDistance(); }

void TutorialController::SetSensei() { fightUI->SetSensei(); }

void TutorialController::DebugMoves() const {
  // Logs four lines with the same label, so only their order tells them apart: forward, backward,
  // striking, blocking, all for the player.
  for (const bool flag : {GoingForward(true), GoingBackward(true), Striking(true), Blocking(true)}) {
    MDebug::Log(fmt::format("ABARATE: {}", flag));
  }
}

void TutorialController::DebugBossTS() const {
  // Reads the opponent's current ability, so he must have one when this is called.
  MDebug::Log(fmt::format("Boss TS: {}", playerR->Reveal().CurrentAbility->getTimeScale()));
}

void TutorialController::DebugVelocities() const {
  // The player's velocity comes first, then the opponent's.
  MDebug::Log(fmt::format("Velocities: {} and {}", playerL->GetRBVelocityWithDirection(),
                          playerR->GetRBVelocityWithDirection()));
}
