/*
 * Passes a fighter's orders on to the elements of the display that it was given. Each call tests
 * its element first, so the fighter's code can be the same on both sides, though only one of them
 * has the clock, the ring and the controls. The camera alone is used without a test. Changes made
 * to the clock, the minimap or the camera reach whatever else holds the same object.
 */
#include "fight/presentation/hud/player_ui_elements.h"

#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/fighter/range_indicator.h"
#include "fight/presentation/hud/ability_que.h"
#include "fight/presentation/hud/controls.h"
#include "fight/presentation/hud/fight_timer.h"
#include "fight/presentation/hud/minimap.h"
#include "fight/presentation/hud/next_ability.h"
#include "fight/presentation/hud/score.h"

// The parameters bear the names of the members and are moved from here, so code added to the body
// should read the members through `this->`.
PlayerUIElements::PlayerUIElements(Ref<PFightTimer> timer, Ref<PScore> score, Ref<PMinimap> minimap,
                                   Ref<PRangeIndicator> rangeIndicator, Ref<PAbilityQue> abQue,
                                   Ref<PRangeKnob> rangeKnob, FightCamera& fightCamera, Ref<PControls> controls,
                                   Ref<PFightNextAbility> nextAbility)
    : timer(std::move(timer)),
      score(std::move(score)),
      minimap(std::move(minimap)),
      rangeIndicator(std::move(rangeIndicator)),
      abQue(std::move(abQue)),
      rangeKnob(std::move(rangeKnob)),
      fightCamera(fightCamera),
      controls(std::move(controls)),
      nextAbility(std::move(nextAbility)) {}

PlayerUIElements& PlayerUIElements::UpdateScore(int totalScore, int toAdd) {
  if (!score) return *this;
  score->Update(totalScore);
  // The total is written either way. With a total of 3 and 0 to add, the score shows 3 and stays
  // still.
  if (toAdd != 0) score->Animate();
  return *this;
}

// The clock is tested first, so without one the answer is false and nothing is dereferenced.
bool PlayerUIElements::GetEnd() const { return timer && timer->EndGame; }

bool PlayerUIElements::GetAgressive() const { return timer && timer->AgressiveAi; }

bool PlayerUIElements::GetCanBecomeAgressive() const { return timer && timer->CanBecomeAgressive; }

bool PlayerUIElements::GetCanMirror() const { return timer && timer->CanMirror; }

// Without a clock the value is dropped, and `GetCanBecomeAgressive` goes on answering false.
void PlayerUIElements::SetCanBecomeAgressive(bool value) {
  if (timer) timer->CanBecomeAgressive = value;
}

void PlayerUIElements::SetAgressiveLimit(int limit) {
  if (timer) timer->Limit = limit;
}

PlayerUIElements& PlayerUIElements::PauseTimer() {
  if (timer) timer->Pause();
  return *this;
}

PlayerUIElements& PlayerUIElements::ResumeTimer() {
  if (timer) timer->Resume();
  return *this;
}

PlayerUIElements& PlayerUIElements::UpdateMiniMap(float positionBar, float positionTriangle, bool dangerZone,
                                                  bool left) {
  // One position is for the bar and the other for the triangle. The minimap ignores the first, so
  // only the second moves anything, while `left` picks the side for both calls.
  if (minimap) minimap->UpdateBar(positionBar, dangerZone, left).UpdateTriangle(positionTriangle, left);
  return *this;
}

PlayerUIElements& PlayerUIElements::RotateAbQue() {
  if (abQue) abQue->Rotate();
  return *this;
}

PlayerUIElements& PlayerUIElements::ScaleRangeIndicator(float value) {
  if (rangeIndicator) rangeIndicator->Scale(value);
  return *this;
}

PlayerUIElements& PlayerUIElements::ScaleRangeIndicatorWithAnim(float value) {
  if (rangeIndicator) rangeIndicator->ScaleWithAnimation(value);
  return *this;
}

PlayerUIElements& PlayerUIElements::SetIndicatorAlpha(bool inRange, Color color) {
  if (rangeIndicator) rangeIndicator->SetAlpha(inRange, color);
  return *this;
}

PlayerUIElements& PlayerUIElements::SetKnobAlpha(bool inRange, const std::string& enchant) {
  if (rangeKnob) rangeKnob->SetAlpha(inRange, enchant);
  return *this;
}

// No test here: the constructor takes the camera by reference, so there is one from the start.
PlayerUIElements& PlayerUIElements::SetCameraShake(float shakeAmount) {
  fightCamera->CameraShake(shakeAmount);
  return *this;
}

PlayerUIElements& PlayerUIElements::SetFinishingStrike(bool value) {
  // Sets only the camera's state. The slow motion, the shake and the vibration come from
  // `PFightUI::FinishingStrike`.
  fightCamera->SetFinishingStrike(value);
  return *this;
}

PlayerUIElements& PlayerUIElements::SetControlStrike() {
  if (controls) controls->ToStrike();
  return *this;
}

PlayerUIElements& PlayerUIElements::SetControlBlock() {
  if (controls) controls->ToBlock();
  return *this;
}

PlayerUIElements& PlayerUIElements::SetControlForward() {
  if (controls) controls->ToForward();
  return *this;
}

PlayerUIElements& PlayerUIElements::SetControlBack() {
  if (controls) controls->ToBack();
  return *this;
}

PlayerUIElements& PlayerUIElements::SetControlDashForward() {
  // A dash forward first makes the backward control active, and a dash backward does the same for
  // the forward one.
  if (controls) controls->SetBackwardActive(true).ToDashForward();
  return *this;
}

PlayerUIElements& PlayerUIElements::SetControlDashBackward() {
  if (controls) controls->SetForwardActive(true).ToDashBack();
  return *this;
}

PlayerUIElements& PlayerUIElements::SetForwardActive(bool isActive) {
  if (controls) controls->SetForwardActive(isActive);
  return *this;
}

PlayerUIElements& PlayerUIElements::SetBackwardActive(bool isActive) {
  if (controls) controls->SetBackwardActive(isActive);
  return *this;
}

PlayerUIElements& PlayerUIElements::DisableLeft() {
  if (controls) controls->DisableLeft();
  return *this;
}

PlayerUIElements& PlayerUIElements::DisableRight() {
  if (controls) controls->DisableRight();
  return *this;
}

PlayerUIElements& PlayerUIElements::EnableLeft() {
  if (controls) controls->EnableLeft();
  return *this;
}

PlayerUIElements& PlayerUIElements::EnableRight() {
  if (controls) controls->EnableRight();
  return *this;
}

PlayerUIElements& PlayerUIElements::BadInput(float posX, float posY) {
  if (controls) controls->BadInput(posX, posY);
  return *this;
}

PlayerUIElements& PlayerUIElements::UnbindNextAbility() {
  // Only hides the icon. The reference is kept, so the three methods below still reach it.
  if (nextAbility) nextAbility->Hide();
  return *this;
}

PlayerUIElements& PlayerUIElements::ShowNextAbility(const Ref<Ability>& ability) {
  // The ability has to be set before `Update`, which takes the new picture from it, and the clip
  // comes last so that it plays with that picture.
  if (nextAbility) nextAbility->SetSharedData(ability).Update().AnimateShow();
  return *this;
}

PlayerUIElements& PlayerUIElements::ShowAbility() {
  // Plays the clip with whatever picture the icon already has, unlike `ShowNextAbility`.
  if (nextAbility) nextAbility->AnimateShow();
  return *this;
}

PlayerUIElements& PlayerUIElements::HideAbility() {
  if (nextAbility) nextAbility->AnimateHide();
  return *this;
}
