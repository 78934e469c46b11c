/*
 * Runs the two fighters of the first fight tick by tick and offers short commands for hints,
 * moves, speech boxes and slow motion. Both ticks do nothing until Initialize has handed over the
 * parts. From then on Update passes forward and backward input on only while its public switch is
 * set, and FixedUpdate works out velocities, timescales and ranges for both sides. The switches
 * and ShouldSlowDownTime are the state shared with callers: a caller writes them, and the next
 * tick or the running slow-motion loop reads them.
 */
#include "tutorial/fight/tutorial_controller.h"

#include "domain/constants/constants_fight.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/engine/ai/ai_adapter.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/model/ai.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/stage/fight_map.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/widgets/narrator/info_box.h"
#include "framework/widgets/narrator/sensei.h"
#include "host/input/input.h"
#include "tutorial/fight/tutorial_indicator.h"

namespace {

// The scene plays this clip too, under the same literal name, to close the opponent's box when it
// is built. Rename both together.
constexpr const char* kBoxClip = "infoBoxAppear";
constexpr float kHintX = 285;
constexpr float kFloor = CONSTANTS_FIGHT::START_POSITION_Y;

}  // namespace

// To be called once, before any command, since the commands use these references without a null
// check. The fighters, the HUD and the effects go into members inherited from BoutController.
void TutorialController::Initialize(Ref<PPlayer> left, Ref<PPlayer> right, Ref<PAi> opponent, Ref<PEdge> leftEdge,
                                    Ref<PEdge> rightEdge, Ref<PTutorialIndicator> hint, Ref<PFightVFX> effects,
                                    Ref<PFightUI> hud, Ref<PFightMap> map, Ref<PSenseiNew> narrator,
                                    Ref<Tournament> rules, Ref<PInfoBoxNew> opponentBox, Ref<FighterBase> leftLoadout,
                                    Ref<FighterBase> rightLoadout) {
  playerL = std::move(left);
  playerR = std::move(right);
  ai = std::move(opponent);
  edgeL = std::move(leftEdge);
  edgeR = std::move(rightEdge);
  indicator = std::move(hint);
  fightVFX = std::move(effects);
  fightUI = std::move(hud);
  fightMap = std::move(map);
  sensei = std::move(narrator);
  tournament = std::move(rules);
  playerRInfoBox = std::move(opponentBox);
  fighterL = std::move(leftLoadout);
  fighterR = std::move(rightLoadout);
  // Created idle: no decisions are made until TurnOnAi gives it a fighter to steer. OnDestroy
  // takes it down again through DestroyAiController.
  aiController = New<MMonoBehaviour<AIController>>("aiController");
  // Set last, so that neither tick can meet a reference that is still empty.
  isInitialized = true;
}

void TutorialController::Update() {
  if (!isInitialized) return;
  // A short cut through the bout.
  if (host::input::KeyWentDown("w")) playerL->Reveal().Score = playerR->Reveal().Score + kDecidingLead;
  if (EnableForwardInput) playerL->Forward(playerR);
  if (EnableBackwardInput) playerL->Backward(playerR);
  playerL->ControlMiniMap();
  playerR->ControlMiniMap();
}

void TutorialController::FixedUpdate() {
  if (!isInitialized) return;
  // The switch covers only this drift. Velocities, timescales and range checks below run on every
  // step, whatever the lessons have switched off.
  if (EnableAutoMovement) {
    playerL->AutoMovement(playerR);
    playerR->AutoMovement(playerL);
  }
  // Unlike the regular fight's controllers, each step is taken for both fighters before the next.
  playerL->CalculateMovementVelocity();
  // Taking turns step by step keeps one fighter from being a whole stage ahead when a later step
  // compares the two, as the range checks at the end do.
  playerR->CalculateMovementVelocity();
  playerL->CalculateActionVelocity();
  playerR->CalculateActionVelocity();
  playerL->CalculateTimescale();
  playerR->CalculateTimescale();
  playerL->CheckDangerZone(edgeL);
  playerR->CheckDangerZone(edgeR);
  playerL->CheckRangeForIndicatorControls(playerR).CheckRangeForBlock(playerR);
  playerR->CheckRangeForIndicatorControls(playerL).CheckRangeForBlock(playerL);
}

// The left half stands for stepping back and blocking, so the hint goes to x = -285 and the right
// control is disabled. It stays disabled until EnableControls, EnableForwardParticles' callers or
// PointRight bring the right side back.
void TutorialController::PointLeft(std::string message) {
  indicator->SetMessageText(std::move(message)).SetPosition(-kHintX).Show().PLayHandLeft();
  fightUI->EnableLeftControl().DisableRightControlFull();
}

void TutorialController::PointRight(std::string message) {
  indicator->SetMessageText(std::move(message)).SetPosition(kHintX).Show().PLayHandRight();
  fightUI->EnableRightControl().DisableLeftControlFull();
}

void TutorialController::TutorialIndicatorForward() { PointRight("MOVE FORWARD"); }

void TutorialController::TutorialIndicatorBackward() { PointLeft("MOVE BACKWARD"); }

void TutorialController::TutorialIndicatorBlock() {
  PointLeft("BLOCK");
  fightUI->ControlsScaleUp();
}

// The same hint as for the counter strike, with the controls enlarged on top. A change to
// TutorialIndicatorCounterStrike therefore shows up here as well.
void TutorialController::TutorialIndicatorStrike() {
  TutorialIndicatorCounterStrike();
  fightUI->ControlsScaleUp();
}

void TutorialController::TutorialIndicatorCounterStrike() { PointRight("STRIKE"); }

// Also ends both particle loops, whichever side was being taught. The HUD controls stay as the
// last hint left them, so EnableControls has to follow if both halves should be usable.
void TutorialController::TutorialIndicatorHide() {
  indicator->Hide();
  playerL->SetForwardControlsLoop(false).SetBackwardControlsLoop(false);
}

void TutorialController::EnableForwardParticles() {
  playerL->SetForwardControlsLoop(true).ShowRightControl().PlayForwardControlsVFX();
}

void TutorialController::DisableForwardParticles() { playerL->SetForwardControlsLoop(false).HideRightControl(); }

void TutorialController::EnableBackwardParticles() {
  playerL->SetBackwardControlsLoop(true).ShowLeftControl().PlayBackwardControlsVFX();
}

void TutorialController::DisableBackwardParticles() { playerL->SetBackwardControlsLoop(false).HideLeftControl(); }

void TutorialController::EnableControls() { fightUI->EnableLeftControl().EnableRightControl(); }

void TutorialController::DisableControls() { fightUI->DisableLeftControlFull().DisableRightControlFull(); }

void TutorialController::EnablePlayersCollision() {
  playerL->EnableCollisionDetection();
  playerR->EnableCollisionDetection();
}

void TutorialController::DisablePlayersCollision() {
  playerL->DisableCollisionDetection();
  playerR->DisableCollisionDetection();
}

void TutorialController::DisableComboDash() {
  playerL->ResetComboDashForward();
  playerR->ResetComboDashForward();
}

void TutorialController::SeparateBackward() {
  playerL->SeparateBackward();
  playerR->SeparateBackward();
}

void TutorialController::MovePlayerForwardBoost() { playerL->AutoBoostDash(playerR, 1220); }

void TutorialController::MoveOpponentForwardBoost() { playerR->AutoBoostDash(playerL, 1350); }

void TutorialController::MoveOpponentForward() { playerR->AutoForwardDecision(playerL); }

// Dashes without being told about the other fighter, whereas AutoForwardDecision receives him and
// can choose by distance.
void TutorialController::MoveOpponentForwardNoStrike() { playerR->DashForward(); }

void TutorialController::MovePlayerL() { playerL->UpdatePosition(-455, kFloor); }

// Nothing in this method turns the camera on again; EnableFightCamera does that.
void TutorialController::MovePlayerRAndDisableCamera() {
  fightUI->DisableCamera();
  playerR->UpdatePosition(826, kFloor);
}

void TutorialController::MovePlayerRCloser() { playerR->UpdatePosition(475, kFloor); }

void TutorialController::SetBoringVel() { SetVelocities(830, -710, -610, -660); }

void TutorialController::SetRealVel() { SetVelocities(1500, -850, -820, -820); }

// The four references may overlap or be empty: empty ones are skipped, and writing the same values
// twice changes nothing. The values land in the loadouts themselves, so the lesson speeds last
// until SetRealVel overwrites them. Forward is positive and the other three are negative, because
// those moves lead away from the opponent.
void TutorialController::SetVelocities(float forward, float backward, float block, float dodge) {
  const Ref<FighterBase> loadouts[] = {MDomainCache::player, MDomainCache::currentAi, fighterL, fighterR};
  for (const Ref<FighterBase>& loadout : loadouts) {
    if (!loadout) continue;
    loadout->FORWARD_VELOCITY = forward;
    loadout->BACKWARD_VELOCITY = backward;
    loadout->BLOCK_VELOCITY = block;
    loadout->DODGE_VELOCITY = dodge;
  }
}

// Returns a reference into the held fighter, so it may be used only after Initialize.
PPlayer& TutorialController::Fighter(bool player) const { return player ? *playerL : *playerR; }

bool TutorialController::GoingForward(bool player) const { return Fighter(player).Reveal().IsGoingForward; }

bool TutorialController::GoingBackward(bool player) const { return Fighter(player).Reveal().IsGoingBackward; }

bool TutorialController::Striking(bool player) const { return Fighter(player).Reveal().IsStriking; }

bool TutorialController::Blocking(bool player) const { return Fighter(player).Reveal().IsBlocking; }

void TutorialController::ShowBG() { fightMap->Show(); }

void TutorialController::FadeInForeground() { fightMap->FadeInForeGround(); }

void TutorialController::ShowSensei() { sensei->Show(); }

void TutorialController::ShowSenseiBox(std::string title, std::string content, int titleFontSize, int contentFontSize,
                                       float scale, float posX, float posY) {
  // The text goes in before the clip starts, so the box opens with its new words.
  sensei->Present(std::move(title), std::move(content), titleFontSize, contentFontSize).PlayInfoAnimation(kBoxClip);
  sensei->AnimateOk().UnlockInfoBox().SetInfoBoxScale(scale).SetInfoBoxPosition(posX, posY);
}

// Runs the opening clip backwards, so showing and hiding share one animation.
void TutorialController::HideSenseiBox() { sensei->PlayReverseInfoAnimation(kBoxClip); }

void TutorialController::ShowPlayerRBox(std::string content) {
  playerRInfoBox->SetTitle("Delmoth, the World Champion", 58).SetContent(std::move(content), 55);
  playerRInfoBox->PlayAnimation(kBoxClip);
}

void TutorialController::HidePlayerRBox() { playerRInfoBox->ReverseAnimation(kBoxClip); }

void TutorialController::SlowTimeToZero() { StartRoutine(iSlowTimeToZero(0.08f)); }

void TutorialController::SlowTimeToZeroSlower() { StartRoutine(iSlowTimeToZero(0.12f)); }

// From scale 1 the first halving comes at once and the fifth leaves 0.03125, after 0.32 real
// seconds with 0.08 per halving or 0.48 with 0.12. ShouldSlowDownTime must be set before the
// start, or the loop ends without doing anything. Clearing it leaves the scale where it stands.
// Two loops running together would halve twice as often.
Routine TutorialController::iSlowTimeToZero(float secondsPerHalving) {
  while (ShouldSlowDownTime && host::time::Scale() >= 0) {
    host::time::SetScale(host::time::Scale() / 2);
    // Waits in real time, because a wait in scaled time would grow longer with each halving.
    co_await WaitRealSeconds(secondsPerHalving);
  }
}

void TutorialController::ShowAbQue() { fightUI->ShowQue().ShowTimer(); }

void TutorialController::ShowFightUI() { fightUI->ShowScores().Show(0); }

void TutorialController::FightStart() { playerL->SetScore(0); }

// Works for a rematch too: the controller made in Initialize is reused, and only its routines and
// its data are renewed.
void TutorialController::TurnOnAi() {
  AIController& mind = aiController->Controller();
  // The decision loop of a lost bout is still running, and with two he would be twice as quick.
  mind.StopAllRoutines();
  mind.Initialize(ai->SetAI(playerR), playerL);
}

// The checks for the bout's result rest on this sign: 5 to 3 gives 2, a win; 4 to 4 gives 0, the
// golden point; 9 to 1 gives 8, domination.
int TutorialController::Lead() const { return playerL->Reveal().Score - playerR->Reveal().Score; }
