// From a request to go forward or backward to one move. These numbers are the feel of the game.
#include "fight/engine/fighter/ability_coefs.h"
#include "fight/engine/fighter/conflict_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/player_vfx.h"
#include "fight/presentation/hud/player_ui_elements.h"
#include "host/input/input.h"
#include "host/render/screen.h"
#include "items/model/ability.h"

namespace {

/// Taps count in this lower part of the screen.
constexpr float kTapHeight = 0.7f;

/// What is taken off the reach when a strike is decided on, and when a clash or the computer asks.
constexpr float kStrikeMargin = 10;
// Reach subtracts the margin, so the smaller one reaches further. With a water bonus of 1, this
// margin allows a distance 3 units longer than kStrikeMargin does.
constexpr float kStrikingDistanceMargin = 7;

/// Near his own edge a fighter strikes faster, and the other comes at him a little slower.
constexpr float kCorneredStrikeSpeed = 1.05f;
constexpr float kCorneredClashSpeed = 1.02f;
// Taken off before the direction is applied, so it slows the strike whichever way the attacker
// faces.
constexpr float kCorneredOpponentBrake = 70;
constexpr float kCounterTimescale = 1.5f;

/// The animation speed of each kind of move, and the fraction of it after which the next may start.
constexpr float kStepTimescale = 1.6f;
constexpr float kStepCut = 0.26f;
constexpr float kBoostTimescale = 1.8f;
constexpr float kBoostCut = 0.4f;
constexpr float kBlockTimescale = 1.4f;
constexpr float kDodgeTimescale = 1.6f;
constexpr float kDefenceCut = 0.75f;
constexpr float kClashStrikeCut = 0.9f;
// Slightly below kClashStrikeCut, so hits count again just before the input opens and the move
// ends.
constexpr float kClashImmunityCut = 0.89f;

constexpr float kBoostForwardVelocity = 1220;
// Velocities here are relative to the fighter, with negative meaning backward. SetSharedVelocity
// multiplies by Direction, so -1170 becomes 1170 for a fighter with Direction -1.
constexpr float kBoostBackVelocity = -1170;
/// Near his own edge a fighter gives ground more slowly.
constexpr float kCorneredBoostBackVelocity = -920;
constexpr float kCorneredStepVelocity = -560;
constexpr float kCorneredBlockVelocity = -460;
constexpr float kCorneredDodgeVelocity = -510;
/// Within this distance a second backward request jumps away instead of defending.
constexpr float kEscapeDistance = 420;

// The width is cut to a whole number and halved without a fraction, so 1081 gives 540. A tap
// exactly on the middle is neither forward nor backward, as both tests are strict.
float ScreenMiddle() { return float(int(host::screen::Size().x) / 2); }

bool ForwardWasPressed() {
  const bool tapped = host::input::PointerWentDown() && host::input::PointerPosition().x > ScreenMiddle();
  return tapped || host::input::KeyWentDown("d");
}

// Every other type is defended as a strike to the head.
bool AimsAtBody(const Ability& ability) {
  return ability.getType() == CONSTANTS_ABILITY::kick_body || ability.getType() == CONSTANTS_ABILITY::punch_body;
}

}  // namespace

bool PPlayer::BackwardWasPressed() {
  const bool tapped = host::input::PointerWentDown() && host::input::PointerPosition().x < ScreenMiddle();
  return tapped || host::input::KeyWentDown("a");
}

// One raised flag is enough to refuse a move. SOMEONE_SCORED belongs to the class rather than to
// one fighter, so a point stops both.
bool PPlayer::IsMoveGateOpen() const {
  return !properties.InputLocked && !properties.Stunned && !properties.EndFightInput && !properties.ScoreInputLocked &&
         !RevealProperties::SOMEONE_SCORED;
}

// On a screen 1000 high, a pointer at 699 passes, while one at 700 is refused and marked there by
// the HUD.
bool PPlayer::AcceptTap() const {
  const Vec2 pointer = host::input::PointerPosition();
  if (pointer.y < kTapHeight * host::screen::Size().y) return true;
  uiElements->BadInput(pointer.x, pointer.y);
  return false;
}

// The press is tested first, so that AcceptTap cannot report bad input in a frame without a
// request. The controls effect plays even when the gate then refuses the move, since the gate is
// tested in Forward_AI.
void PPlayer::Forward(Opponent opponent) {
  if (!ForwardWasPressed() || !AcceptTap()) return;
  PlayForwardControlsVFX();
  Forward_AI(opponent);
}

void PPlayer::Backward(Opponent opponent) {
  if (!BackwardWasPressed() || !AcceptTap()) return;
  PlayBackwardControlsVFX();
  Backward_AI(opponent);
}

// For this fighter the left arrow means forward. The request goes straight to the gate, without
// the tap test or the controls effect.
void PPlayer::Forward_Right_Player(Opponent opponent) {
  if (host::input::KeyWentDown("left")) Forward_AI(opponent);
}

void PPlayer::Backward_Right_Player(Opponent opponent) {
  if (host::input::KeyWentDown("right")) Backward_AI(opponent);
}

// Requests from the keys, from taps and from direct callers meet here, so the gate holds for all
// of them.
void PPlayer::Forward_AI(Opponent opponent) {
  if (IsMoveGateOpen()) AutoForwardDecision(opponent);
}

void PPlayer::Backward_AI(Opponent opponent) {
  if (IsMoveGateOpen()) AutoBackwardDecision(opponent);
}

// The water bonus scales the whole base distance, margin included, and the ability's own bonus is
// added afterwards. If the base comes to 400, a bonus of 1.1 and an addition of 5 give 445.
double PPlayer::Reach(const Ref<Ability>& ability, float margin) const {
  const double bare = (PlayerProperties::EQUILIBRIUM - margin) + ability->getDynamicDistance();
  return bare * fighter->getWaterBonus() + ability->getWaterBonusVelocity();
}

// While EnhanceDistance is set, a strike is allowed from any distance.
bool PPlayer::ConditionStrike(const Ref<Ability>& ability, float distance) const {
  return reveal.EnhanceDistance || distance <= Reach(ability, kStrikeMargin);
}

// Goes by distance alone and, unlike ConditionStrike, takes no account of EnhanceDistance.
bool PPlayer::StrikingDistance(Opponent opponent) const {
  return DistanceToOtherPlayer(opponent) <= Reach(properties.GetCurrentAbility(), kStrikingDistanceMargin);
}

// A boost needs an earlier move that primed the chain. It then comes at any distance against a
// retreating opponent. Otherwise, supposing a base of 300 and a border of 50, it comes beyond 400,
// and between 350 and 400 only if the opponent is not coming forward.
bool PPlayer::ConditionDashBoost(const Ref<Ability>& ability, float distance, Opponent opponent) const {
  if (properties.ComboDashForward < 1) return false;
  if (opponent->GetRBVelocityWithDirection() < 0) return true;
  const double base = (PlayerProperties::EQUILIBRIUM - 20) + ability->getDynamicDistance();
  if (distance > base + 2 * PlayerProperties::SMALL_DASH_BORDER) return true;
  return distance > base + PlayerProperties::SMALL_DASH_BORDER && !opponent->reveal.IsGoingForward;
}

// The conflict resolver goes first, and when it returns true the request is used up. After that a
// strike is preferred to a boost, and a boost to a plain step.
PPlayer& PPlayer::AutoForwardDecision(Opponent opponent) {
  if (conflictReslover->CheckConditions(opponent)) return *this;

  // Held by value on purpose: BeginStrike moves the queue on, and the unlock below must still use
  // the interrupt point of the ability being thrown.
  const Ref<Ability> ability = properties.GetCurrentAbility();
  const float distance = DistanceToOtherPlayer(opponent);
  if (ConditionStrike(ability, distance)) {
    BeginStrike(opponent, kCorneredStrikeSpeed);
    Unlocker(ability->getInterruptByName(), properties.SharedTimescale, false, false);
    FinishStrikeDecision();
  } else if (ConditionDashBoost(ability, distance, opponent)) {
    AutoBoostDash(opponent, kBoostForwardVelocity);
  } else {
    Dash(opponent);
  }
  return *this;
}

// The strike of a clash. It uses the uncounted unlock, so pending unlocks of earlier moves do not
// hold the input back, and it turns collision detection on again near the end.
PPlayer& PPlayer::AutoAbility(Opponent opponent) {
  BeginStrike(opponent, kCorneredClashSpeed);
  UnlockerAutoAbility(kClashStrikeCut, properties.SharedTimescale);
  UnlockColliders(kClashImmunityCut, properties.SharedTimescale);
  FinishStrikeDecision();
  return *this;
}

// Differs from AutoAbility in using the counted unlock and leaving collision detection as it is.
PPlayer& PPlayer::AutoAbilityWind(Opponent opponent) {
  BeginStrike(opponent, kCorneredClashSpeed);
  Unlocker(kClashStrikeCut, properties.SharedTimescale, false, false);
  FinishStrikeDecision();
  return *this;
}

// Wind and water act as gains around 1. With a speed of 1.2 and a wind factor of 0.5 the wind gain
// is 1.1, so a velocity of 1000 without water gains becomes 1100, or 1030 when the opponent stands
// near his edge.
float PPlayer::StrikeVelocity(const Ref<Ability>& ability, Opponent opponent) const {
  const float speed = float(ability->getTimeScale()) * float(fighter->getWindBonus());
  const float windGain = (speed - 1) * ability->getVelocityForWind() + 1;
  const float addedReach = float(ability->getDynamicDistance()) - float(ability->getDynamicDistanceStart());
  const float waterGain = ability->getWaterBonusVelocity() * addedReach + 1;
  const float velocity = float(ability->getVelocity()) * ReturnPlayerWaterBonus() * windGain * waterGain;
  return opponent->reveal.DangerZone ? velocity - kCorneredOpponentBrake : velocity;
}

// Looks at the fighter's own danger zone, whereas StrikeVelocity looks at the opponent's. A speed
// of 1.2 with a factor of 1.05 gives 1.26.
float PPlayer::StrikeTimescale(const Ref<Ability>& ability, float dangerZoneFactor) const {
  const float speed = float(ability->getTimeScale()) * float(fighter->getWindBonus());
  return reveal.DangerZone ? speed * dangerZoneFactor : speed;
}

// Takes the ability from reveal, which stays on the strike being thrown after the queue has moved
// on.
float PPlayer::ReturnAbTime() const { return StrikeTimescale(reveal.CurrentAbility, kCorneredClashSpeed); }

// Velocity and timescale are set from the current ability before ActivateAbility advances the
// queue. The range indicator is scaled last and so shows the reach of the next ability. With
// EnhanceDistance the fixed counter timescale replaces the ability's speed and the danger zone
// factor.
void PPlayer::BeginStrike(Opponent opponent, float dangerZoneFactor) {
  const Ref<Ability> ability = properties.GetCurrentAbility();
  if (reveal.EnhanceDistance) {
    SetSharedVelocity(AbilityCoefs::ReturnAbVelBoost(ability)).SetSharedTimescale(kCounterTimescale);
  } else {
    SetSharedVelocity(StrikeVelocity(ability, opponent)).SetSharedTimescale(StrikeTimescale(ability, dangerZoneFactor));
  }
  ActivateAbility().ScaleRangeIndicator();
}

// Runs after BeginStrike, which still needs EnhanceDistance. SetCombo reads the strike being
// thrown from reveal, while RotateAbQue shows the ability that is now first in the queue.
void PPlayer::FinishStrikeDecision() { ResetComboDashForward().ResetBoostCoefs().SetCombo().RotateAbQue(); }

// Primes the chain again, so a further forward request inside the window may be boosted too.
PPlayer& PPlayer::AutoBoostDash(Opponent opponent, float vel) {
  SetSharedVelocity(vel).SetSharedTimescale(kBoostTimescale).DashForwardBoost();
  Unlocker(kBoostCut, kCurrentTimescale, false, false);
  PrimeForwardChain(opponent);
  playerVFX->PlayBoostDashForward();
  return *this;
}

// Raises the chain count, which is what lets the next forward request become a boost.
void PPlayer::Dash(Opponent opponent) {
  SetSharedVelocity(fighter->FORWARD_VELOCITY).SetSharedTimescale(kStepTimescale).DashForward();
  Unlocker(kStepCut, kCurrentTimescale, false, false);
  PrimeForwardChain(opponent);
}

// The forward chain is dropped before anything else, and the steps, jumps and dodges below prime
// it anew. A count of 3 therefore goes to 0 and then to 1, while a block leaves it at 0.
PPlayer& PPlayer::AutoBackwardDecision(Opponent opponent) {
  ResetComboDashForward();
  const float distance = DistanceToOtherPlayer(opponent);
  if (IsThreatenedBy(opponent, distance)) {
    Defend(opponent, distance);
  } else if (properties.ComboDashBackward < 1 || reveal.DangerZone) {
    StepBack(opponent);
  } else {
    BoostBack(opponent, kBoostBackVelocity);
  }
  return *this;
}

// Beyond the threat distance only an opponent with EnhanceDistance counts. One who retreats or
// blocks is no threat at any distance.
bool PPlayer::IsThreatenedBy(Opponent opponent, float distance) const {
  const RevealProperties& other = opponent->reveal;
  if (distance > kThreatDistance && !other.EnhanceDistance) return false;
  return !IsHarmlessInLesson(opponent) && !other.IsGoingBackward && !other.IsBlocking;
}

bool PPlayer::IsHarmlessInLesson(Opponent opponent) {
  return RevealProperties::BEFORE_TUTORIAL_FIGHT && !opponent->reveal.IsStriking;
}

// Primes both chains, so the next request in either direction may be boosted.
void PPlayer::StepBack(Opponent opponent) {
  SetSharedVelocity(reveal.DangerZone ? kCorneredStepVelocity : fighter->BACKWARD_VELOCITY);
  SetSharedTimescale(kStepTimescale).DashBack();
  PrimeBackwardChain();
  PrimeForwardChain(opponent);
  Unlocker(kStepCut, kCurrentTimescale, false, false);
}

// Clears the backward chain, so the next backward request is not another jump, but primes the
// forward one for a quick return.
void PPlayer::BoostBack(Opponent opponent, float velocity) {
  SetSharedVelocity(velocity).SetSharedTimescale(kBoostTimescale).DashBack();
  PrimeForwardChain(opponent);
  Unlocker(kBoostCut, kCurrentTimescale, false, false).ResetComboDashBackward();
  playerVFX->PlayBoostDashBackward();
}

// Chooses between jumping away, blocking and dodging. The chain test allows the jump only to a
// fighter who has already made a backward move.
void PPlayer::Defend(Opponent opponent, float distance) {
  const RevealProperties& other = opponent->reveal;
  if (other.IsStriking) reveal.TookPoints = 0;

  // A combination or an enhanced strike has to be blocked, not escaped.
  const bool canBeOutrun = other.CurrentAbility->getCombo() <= 1 && !other.EnhanceDistance;
  if (distance < kEscapeDistance && properties.ComboDashBackward >= 1 && canBeOutrun) {
    BoostBack(opponent, reveal.DangerZone ? kCorneredBoostBackVelocity : kBoostBackVelocity);
    // BoostBack has scheduled its own unlock and cleared the backward chain. Going on would prime
    // that chain again and add a second unlock.
    return;
  }

  if (other.IsStriking || other.EnhanceDistance) {
    SetSharedVelocity(reveal.DangerZone ? kCorneredBlockVelocity : fighter->BLOCK_VELOCITY);
    SetSharedTimescale(kBlockTimescale);
    if (AimsAtBody(*other.CurrentAbility)) {
      BlockBody(opponent);
    } else {
      BlockHead(opponent);
    }
  } else {
    SetSharedVelocity(reveal.DangerZone ? kCorneredDodgeVelocity : fighter->DODGE_VELOCITY);
    SetSharedTimescale(kDodgeTimescale).DodgeBack();
    // A dodge, unlike a block, opens the way to a boosted dash forward.
    PrimeForwardChain(opponent);
  }
  PrimeBackwardChain();
  Unlocker(kDefenceCut, properties.SharedTimescale, false, false);
}

void PPlayer::PrimeForwardChain(Opponent opponent) { IncrementComboDashForward().ComboDashForwardTimer(opponent); }

void PPlayer::PrimeBackwardChain() { IncrementComboDashBackward().ComboDashBackwardTimer(); }
