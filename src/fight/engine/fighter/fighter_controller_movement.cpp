// Easing a fighter's body and skeleton towards his move's targets, and the hints that depend on where he stands.
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/hud/player_ui_elements.h"
#include "fight/presentation/stage/edge.h"
#include "framework/entities/physics_bodies.h"
#include "host/scene/frame_time.h"
#include "host/scene/node.h"
#include "items/model/ability.h"

namespace {

constexpr float kDangerZone = 620;
/// The hint turns to strike a little later than a strike becomes possible.
constexpr float kHintMargin = 20;

/// The share of the gap that each ease closes in a second.
constexpr float kSpacingRate = 4;
// Multiplied by the frame time: at 60 frames a second this closes about 13% of the gap in a frame,
// and kSpacingRate about 7%.
constexpr float kMoveRate = 8;

}  // namespace

// Positive values mean forward, so 1220 is stored as -1220 for Direction -1. The body is not
// touched here; CalculateActionVelocity eases it towards this target.
PPlayer& PPlayer::SetSharedVelocity(float value) {
  properties.SharedVelocity = float(properties.Direction) * value;
  return *this;
}

// Sets the body's velocity at once, and the target with it, so that the easing does not pull it
// away again.
PPlayer& PPlayer::SetUniqueVelocity(float value) {
  mRigidBody->SetVelocity(float(properties.Direction) * value);
  return SetSharedVelocity(value);
}

PPlayer& PPlayer::SetSharedTimescale(float value) {
  properties.SharedTimescale = value;
  return *this;
}

// The figure takes the value at once while the target becomes 1, so CalculateTimescale then eases
// it back to normal speed.
PPlayer& PPlayer::SetUniqueTimescale(float value) {
  player->SetTimeScale(value);
  return SetSharedTimescale(1);
}

// Multiplying by Direction again makes forward positive: a body moving at -300 with Direction -1
// gives 300.
float PPlayer::GetRBVelocityWithDirection() const { return mRigidBody->GetVelocityX() * float(properties.Direction); }

float PPlayer::GetPositionX() const { return mRigidBody->GetNode().WorldPosition().x; }

float PPlayer::DistanceToOtherPlayer(Opponent opponent) const {
  return mBoxCollider->DistanceToAnother(opponent->mBoxCollider->GetNode());
}

float PPlayer::DistanceToEdge(const Ref<PEdge>& edge) const {
  return mBoxCollider->DistanceToAnother(edge->MBoxCollider()->GetNode());
}

// The value is an offset from EQUILIBRIUM, so a negative one asks for a closer distance. The
// border itself counts as inside.
bool PPlayer::LessThen(Opponent opponent, float value) const {
  return DistanceToOtherPlayer(opponent) <= PlayerProperties::EQUILIBRIUM + value;
}

// Picks the drift that spaces the fighters apart, and picks a different velocity once they are
// closer still. Near his edge or during a combination of either fighter there is no drift. The
// result waits in LastLerp for CalculateMovementVelocity.
PPlayer& PPlayer::AutoMovement(Opponent opponent) {
  const bool mayBackOff = !reveal.DangerZone && !reveal.IsCombo && !opponent->reveal.IsCombo;
  const float backward = float(-properties.Direction);
  if (!mayBackOff || GreaterThen(opponent, -PlayerProperties::EQUI_BORDER_ONE)) {
    properties.LastLerp = 0;
  } else if (GreaterThen(opponent, -PlayerProperties::EQUI_BORDER_THREE)) {
    properties.LastLerp = backward * PlayerProperties::AUTO_VELOCITY_ONE;
  } else {
    properties.LastLerp = backward * PlayerProperties::AUTO_VELOCITY_THREE;
  }
  return *this;
}

PPlayer& PPlayer::CalculateMovementVelocity() {
  // LastLerp already carries the direction, so it is not multiplied here.
  mRigidBody->LerpVelocity(properties.LastLerp, host::time::Delta() * kSpacingRate);
  return *this;
}

// Velocity and timescale share this test, so they ease in the same frames.
bool PPlayer::IsEasing() const { return reveal.RevealIsAction() || player->TimeScaleHack(); }

PPlayer& PPlayer::CalculateActionVelocity() {
  if (IsEasing()) mRigidBody->LerpVelocity(properties.SharedVelocity, host::time::Delta() * kMoveRate);
  return *this;
}

PPlayer& PPlayer::CalculateTimescale() {
  if (!IsEasing()) return *this;
  // The coefficient grows with the frame time: at 60 frames a second it is 0.02 + 1.48 * 0.083,
  // about 0.14.
  properties.LerpCoef = Lerp(0.02f, 1.5f, host::time::Delta() * 5);
  player->LerpTimeScale(properties.SharedTimescale, properties.LerpCoef);
  return *this;
}

// The flag stands until the next call, and the decisions, strike speeds and hints read it without
// measuring again.
PPlayer& PPlayer::CheckDangerZone(const Ref<PEdge>& edge) {
  reveal.DangerZone = DistanceToEdge(edge) < kDangerZone;
  return *this;
}

// Follows the order of AutoForwardDecision, so the hint matches the move a forward request would
// bring, apart from the wider margin and the conflict resolver. The knob that changes is on the
// opponent's HUD.
PPlayer& PPlayer::CheckRangeForIndicatorControls(Opponent opponent) {
  const Ref<Ability>& ability = properties.GetCurrentAbility();
  const float distance = DistanceToOtherPlayer(opponent);
  const bool inRange = reveal.EnhanceDistance || distance <= Reach(ability, kHintMargin);

  uiElements->SetIndicatorAlpha(inRange, properties.RangeIndicatorColor);
  opponent->uiElements->SetKnobAlpha(inRange, ability->getEnchantment());
  if (inRange) {
    uiElements->SetControlStrike();
  } else if (ConditionDashBoost(ability, distance, opponent)) {
    uiElements->SetControlDashForward();
  } else {
    uiElements->SetControlForward();
  }
  return *this;
}

// A simpler test than IsThreatenedBy: it ignores whether the opponent is retreating, blocking or
// has EnhanceDistance.
PPlayer& PPlayer::CheckRangeForBlock(Opponent opponent) {
  if (DistanceToOtherPlayer(opponent) <= kThreatDistance && !IsHarmlessInLesson(opponent)) {
    uiElements->SetControlBlock();
  } else if (properties.ComboDashBackward == 0 || reveal.DangerZone) {
    uiElements->SetControlBack();
  } else {
    uiElements->SetControlDashBackward();
  }
  return *this;
}

PPlayer& PPlayer::ControlMiniMap() {
  const float x = GetPositionX();
  const float scale = mRigidBody->GetScale().x;
  // Maps the position to a share of the bar. At kBodyScale an x of -169 gives 0.5, and 921 gives
  // 1.
  const float bar = (scale / kBodyScale * x + 169) / 2180 + 0.5f;
  uiElements->UpdateMiniMap(bar, x / 1.84f, reveal.DangerZone, scale == kBodyScale);
  return *this;
}

PPlayer& PPlayer::SeparateBackward() { return SetSharedTimescale(1.6f).RecoverBackward(-520); }

PPlayer& PPlayer::SeparateBackwardDZ() { return RecoverBackward(-500); }

// Passes true for both flags of Unlocker: halfway through the move it clears SOMEONE_SCORED and
// lets the input open again.
PPlayer& PPlayer::SeparateForwardDZ() {
  return SetSharedVelocity(780).DashForward().Unlocker(0.5f, kCurrentTimescale, true, true);
}

// Like SeparateForwardDZ, it ends the pause after a point, here at 0.45 of the move.
PPlayer& PPlayer::RecoverBackward(float velocity) {
  return SetSharedVelocity(velocity).DashBack().Unlocker(0.45f, kCurrentTimescale, true, true);
}
