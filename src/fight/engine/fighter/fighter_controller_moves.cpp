// What every move is made of: its animation, the queue of abilities, the unlocks and the chains.
#include "domain/constants/animation_names.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/hud/player_ui_elements.h"
#include "framework/effects/particle.h"
#include "framework/events/coroutine.h"
#include "items/model/ability.h"

namespace {

/// The seconds within which a move may be followed by a boosted one.
constexpr float kChainWindow = 0.6f;
/// The seconds for which a trail outlasts its strike.
constexpr float kTrailLinger = 0.2f;
constexpr float kPerfectBlockIndicatorScale = 0.9f;

// Reads the ability from reveal, because the queue has already moved on while the strike is in
// flight. Anything but "L" counts as right.
bool StrikesWithLeft(PPlayer& fighter) { return fighter.Reveal().CurrentAbility->getBodyPart() == "L"; }

}  // namespace

PPlayer& PPlayer::Switch(bool& flag, bool value) {
  flag = value;
  return *this;
}

// The flag is a reference into reveal, so one call starts the animation and tells both fighters'
// decisions which kind of move is running.
PPlayer& PPlayer::PlayMove(const std::string& animation, bool& flag) {
  player->SetUninterruptableAnimation(animation, AnimationNames::IDLE);
  return Switch(flag, true);
}

PPlayer& PPlayer::DashForward() { return PlayMove(AnimationNames::FORWARD, reveal.IsGoingForward); }

PPlayer& PPlayer::DashForwardBoost() { return PlayMove(AnimationNames::FORWARD_BOOST, reveal.IsGoingForward); }

PPlayer& PPlayer::DashBack() { return PlayMove(AnimationNames::BACK, reveal.IsGoingBackward); }

// A dodge raises the same flag as a block, so to the opponent's IsThreatenedBy this fighter is no
// threat.
PPlayer& PPlayer::DodgeBack() { return PlayMove(AnimationNames::BACKWARD_DODGE, reveal.IsBlocking); }

PPlayer& PPlayer::BlockHead(Opponent opponent) {
  const bool left = StrikesWithLeft(*opponent);
  return PlayMove(left ? AnimationNames::BLOCK_HEAD_L : AnimationNames::BLOCK_HEAD_R, reveal.IsBlocking);
}

PPlayer& PPlayer::BlockBody(Opponent opponent) {
  const bool left = StrikesWithLeft(*opponent);
  return PlayMove(left ? AnimationNames::BLOCK_TORSO_L : AnimationNames::BLOCK_TORSO_R, reveal.IsBlocking);
}

// QueAbility must stay last: the animation and the trail are both taken from the current ability,
// and afterwards that is the next one.
PPlayer& PPlayer::ActivateAbility() {
  return PlayMove(properties.GetCurrentAbility()->getAnimationName(), reveal.IsStriking)
      .PlayActiveParticle()
      .QueAbility();
}

PPlayer& PPlayer::AshiBarai() {
  player->InterruptAnimation(AnimationNames::CLEANUP, AnimationNames::IDLE);
  return *this;
}

PPlayer& PPlayer::Fall() {
  player->InterruptAnimation(AnimationNames::CLEANUP_FALL, AnimationNames::IDLE);
  return *this;
}

float PPlayer::GetCurrentAnimPCT() const { return player->GetCurrentAnimPCT(); }

float PPlayer::ReturnPlayerWaterBonus() const { return float(fighter->getWaterBonus()); }

// Returns the value without storing it; EndMove puts it into reveal. A base of 6, a level of 3 and
// a bonus of 1.2 give 3.6.
double PPlayer::SetAbFire(const Ref<Ability>& ability) const {
  return (ability->getFireBase() + ability->getFireEnchLvl()) / 3.0 * fighter->getFireBonus();
}

// Runs after PlayMove, so that the duration is that of the new animation. An ability without a
// trail is passed over.
PPlayer& PPlayer::PlayActiveParticle() {
  if (const Ref<MParticle>& trail = properties.GetCurrentParticle()) {
    trail->Stop().Play(player->GetAnimationDuration() + kTrailLinger);
  }
  return *this;
}

PPlayer& PPlayer::TurnOffParticle() {
  if (const Ref<MParticle>& trail = properties.GetCurrentParticle()) trail->Stop();
  return *this;
}

PPlayer& PPlayer::QueAbility() {
  properties.QueNextAbility();
  return *this;
}

// Before the tutorial fight the queue on the HUD turns, but the next ability is not shown.
PPlayer& PPlayer::RotateAbQue() {
  uiElements->RotateAbQue();
  return RevealProperties::BEFORE_TUTORIAL_FIGHT ? *this : ShowAbility();
}

PPlayer& PPlayer::ShowAbility() {
  uiElements->ShowNextAbility(properties.GetCurrentAbility());
  return *this;
}

PPlayer& PPlayer::HideAbility() {
  uiElements->HideAbility();
  return *this;
}

// The water bonus scales the base, and the enchantment adds a fixed amount per level: a base of 2,
// a bonus of 1.1 and three levels of 0.1 give 2.5.
float PPlayer::RangeIndicatorScale() const {
  Ability& ability = *properties.GetCurrentAbility();
  return float(ability.getRangeIndicator()) * ReturnPlayerWaterBonus() +
         ability.getIndicatorBonus() * float(ability.getWaterEnchLvl());
}

PPlayer& PPlayer::ScaleRangeIndicator() {
  uiElements->ScaleRangeIndicator(RangeIndicatorScale());
  return *this;
}

PPlayer& PPlayer::IndicatorInitialScale() {
  uiElements->ScaleRangeIndicatorWithAnim(RangeIndicatorScale());
  return *this;
}

PPlayer& PPlayer::ScaleIndicatorPerfectBlock() {
  uiElements->ScaleRangeIndicator(kPerfectBlockIndicatorScale);
  return *this;
}

// Only raises the flag, so an ability with a combo of 1 or less leaves it as it was.
PPlayer& PPlayer::SetCombo() {
  if (reveal.CurrentAbility->getCombo() > 1) reveal.IsCombo = true;
  return *this;
}

PPlayer& PPlayer::ResetBoostCoefs() { return Switch(reveal.EnhanceDistance, false); }

// Locks the input for a move and opens it again at the given fraction of the animation. The lock
// is counted in UnlocksActive, so an earlier move that finishes cannot open the input while a
// later one still holds it.
PPlayer& PPlayer::Unlocker(float cancelPCT, float timescale, bool enableInput, bool someoneScored) {
  // The delayed callbacks hold this reference rather than a bare pointer, as they run long after
  // the call has returned.
  const Ref<PPlayer> self = *this;
  // Registered ahead of the release below, which opens the input only when CanUnlockInput is set.
  if (enableInput) {
    const auto lock = [this] { LockInput(); };
    const auto allowUnlock = [self] { self->properties.CanUnlockInput = true; };
    player->Unlocker(cancelPCT, lock, allowUnlock, timescale);
  }
  const auto hold = [this] {
    LockInput();
    ++properties.UnlocksActive;
  };
  const auto release = [self, someoneScored] { self->ReleaseInput(someoneScored); };
  player->Unlocker(cancelPCT, hold, release, timescale);
  ScheduleEndOfMove(cancelPCT, timescale);
  return *this;
}

// With two moves overlapping, the first release takes the count from 2 to 1 and the input stays
// locked; the second takes it to 0 and opens it, unless the bout is held.
void PPlayer::ReleaseInput(bool someoneScored) {
  // Cleared before boutIsHeld is worked out, or the point that this move ends would keep the input
  // locked.
  if (someoneScored) RevealProperties::SOMEONE_SCORED = false;
  --properties.UnlocksActive;
  const bool boutIsHeld = RevealProperties::SOMEONE_OVERPOWERED || RevealProperties::SOMEONE_SCORED;
  if (properties.CanUnlockInput && !boutIsHeld && properties.UnlocksActive == 0) properties.InputLocked = false;
}

// Takes no part in the count and does not ask whether the bout is held; CanUnlockInput alone
// decides.
PPlayer& PPlayer::UnlockerAutoAbility(float cancelPCT, float timescale) {
  const auto hold = [this] { LockInput(); };
  const auto release = [self = Ref(*this)] {
    if (self->properties.CanUnlockInput) self->properties.InputLocked = false;
  };
  player->Unlocker(cancelPCT, hold, release, timescale);
  ScheduleEndOfMove(cancelPCT, timescale);
  return *this;
}

PPlayer& PPlayer::UnlockColliders(float cancelPCT, float timescale) {
  const auto acceptHits = [self = Ref(*this)] { self->EnableCollisionDetection(); };
  player->Unlocker(cancelPCT, nullptr, acceptHits, timescale);
  return *this;
}

// Uses the same fraction as the unlock, so a move ends when its input opens, not when its
// animation runs out.
void PPlayer::ScheduleEndOfMove(float cancelPCT, float timescale) {
  const auto endMove = [self = Ref(*this)] { self->EndMove(); };
  player->Unlocker(cancelPCT, nullptr, endMove, timescale);
}

// The reveal state is reset first and then filled from the queue. This is where reveal catches up
// with the ability that QueAbility brought forward, so until now it described the move just made.
void PPlayer::EndMove() {
  SetSharedTimescale(1).SetSharedVelocity(0);
  reveal.SetDefault();
  reveal.CurrentAbility = properties.GetCurrentAbility();
  reveal.AbFire = SetAbFire(reveal.CurrentAbility);
}

PPlayer& PPlayer::IncrementComboDashForward() {
  ++properties.ComboDashForward;
  return *this;
}

PPlayer& PPlayer::IncrementComboDashBackward() {
  ++properties.ComboDashBackward;
  return *this;
}

// Clears the count and the mark on the HUD together, so that the button does not promise a boost
// that would be refused.
PPlayer& PPlayer::ResetComboDashForward() {
  properties.ComboDashForward = 0;
  uiElements->SetForwardActive(false);
  return *this;
}

PPlayer& PPlayer::ResetComboDashBackward() {
  properties.ComboDashBackward = 0;
  uiElements->SetBackwardActive(false);
  return *this;
}

// When no timer is started, the chain lasts until a strike or a backward request resets it, or an
// earlier timer runs out.
PPlayer& PPlayer::ComboDashForwardTimer(Opponent opponent) {
  // The chain stays open for as long as the opponent runs away.
  if (opponent->GetRBVelocityWithDirection() >= 0) MCoroutine::Instance().Init(iComboDashForwardTimer());
  return *this;
}

PPlayer& PPlayer::ComboDashBackwardTimer() {
  MCoroutine::Instance().Init(iComboDashBackwardTimer());
  return *this;
}

// Clears the whole count after the window, not just the step that started the wait.
Routine PPlayer::iComboDashForwardTimer() {
  co_await WaitSeconds(kChainWindow);
  ResetComboDashForward();
}

Routine PPlayer::iComboDashBackwardTimer() {
  co_await WaitSeconds(kChainWindow);
  ResetComboDashBackward();
}
