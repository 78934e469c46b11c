// What a hit, a foul or a perfect block does to a fighter.
#include <cstdlib>

#include "domain/constants/animation_names.h"
#include "domain/constants/constants_sounds.h"
#include "domain/player_prefs.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/player_vfx.h"
#include "fight/presentation/hud/player_ui_elements.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/vibration.h"
#include "framework/command_kit.h"
#include "items/model/ability.h"

namespace {

/// A block is perfect when the strike arrives within these first seconds of its animation.
constexpr float kPerfectBlockTime = 0.2f;
/// The seconds for which the counter then reaches at any distance.
constexpr float kCounterWindow = 0.7f;
// FeelPoints calls for the shake only above one point, so two points give 16 and three give 24.
constexpr float kShakePerPoint = 8;

}  // namespace

PPlayer& PPlayer::GotHitHead() { return GotHit(AnimationNames::GOT_HIT_HEAD, CONSTANTS_SOUNDS::GOTHITONE); }

PPlayer& PPlayer::GotHitBody() { return GotHit(AnimationNames::GOT_HIT_TORSO, CONSTANTS_SOUNDS::GOTHITTWO); }

// The strike that this fighter may be in the middle of has locked his animator, hence
// InterruptAnimation, which plays regardless of the lock. The score lock set at the end stays on
// until iAfterCollision lifts it after the wait.
PPlayer& PPlayer::GotHit(const char* animation, const char* sound) {
  TurnOffParticle();
  playerVFX->StopStun();
  player->InterruptAnimation(animation, AnimationNames::IDLE);
  MAudioPlayer::Play(sound);
  return LockInput().ScoreInputLock();
}

PPlayer& PPlayer::PlayFoul() {
  MVibration::Vibrate();
  playerVFX->PlayFoul();
  return *this;
}

// Called for both fighters of an exchange, with 0 points for the one who neither gains nor loses.
// It returns without waiting; the rest happens in the coroutine.
PPlayer& PPlayer::AfterCollision(Opponent opponent, int points, float wait) {
  MCoroutine::Instance().Init(iAfterCollision(opponent, points, wait));
  return *this;
}

// The opponent comes by value, so the coroutine's frame holds its own reference across the wait.
Routine PPlayer::iAfterCollision(Ref<PPlayer> opponent, int points, float wait) {
  RevealProperties::SOMEONE_SCORED = true;
  if (!RevealProperties::BEFORE_TUTORIAL_FIGHT) DisableVisualControls();
  DisableCollisionDetection().DisableCanUnlockInput().LockInput();
  properties.Stunned = false;
  uiElements->PauseTimer();

  FeelPoints(points);
  // What this fighter gains is booked as taken by the other, so a foul's -1 lowers that count.
  opponent->reveal.TookPoints += points;
  UpdateScore(points).UpdateAdditionUI();
  playerVFX->PlayPoints(points);

  co_await WaitSeconds(wait);
  host::time::SetScale(1);
  RevealProperties::SOMEONE_OVERPOWERED = false;
  // Both routines book their points before the wait, so the lead that Recover measures covers the
  // whole exchange.
  Recover(opponent);

  RevealProperties::SOMEONE_SCORED = false;
  AIController::FIRST_INIT = true;
  EnableCollisionDetection().EnableEdgeCollision().ScoreInputUnlock();
  // HitCollider works out an ability's points only while none are held, so these must be gone
  // before the next exchange.
  reveal.ForgetHits();
}

// Zero and the -1 of a foul pass through without any effect, and a single point makes only a
// sound.
void PPlayer::FeelPoints(int points) {
  if (points == 1) MAudioPlayer::Play(CONSTANTS_SOUNDS::GOTHITBANG);
  if (points <= 1) return;
  MVibration::Vibrate();
  uiElements->SetCameraShake(float(points) * kShakePerPoint);
  MAudioPlayer::Play(points == 2 ? CONSTANTS_SOUNDS::GOTHITSHAKETWO : CONSTANTS_SOUNDS::GOTHITSHAKEONE);
}

void PPlayer::Recover(Opponent opponent) {
  // The lead is absolute, so it comes out the same from either fighter's side. With a
  // ScoreDifference of 8, a score of 9 to 1 fights on and 10 to 1 decides the bout.
  const int lead = std::abs(properties.Score - opponent->reveal.Score);
  const bool decided =
      RevealProperties::BEFORE_TUTORIAL_FIGHT || lead > properties.ScoreDifference || uiElements->GetEnd();
  // In a decided bout the timer stays paused and the visual controls are not brought back.
  if (decided) {
    properties.InputLocked = false;
    RecoverBackward(-100);
    return;
  }

  // A fighter in his own danger zone parts forwards. The other one then goes back with 1100 in
  // place of 500, which makes up the room.
  if (reveal.DangerZone) {
    SeparateForwardDZ();
  } else {
    RecoverBackward(opponent->reveal.DangerZone ? -1100 : -500);
  }
  // Departs from the point's rule: a point that outlasts its bout must not set the old clock going in the next one.
  if (!properties.EndFightInput) uiElements->ResumeTimer();
  EnableVisualControls();
}

// The two copies must change together, because Recover compares a fighter's own properties with
// the score the other one reveals.
PPlayer& PPlayer::UpdateScore(int score) {
  properties.Score += score;
  reveal.Score += score;
  ShowScore(score);
  return *this;
}

PPlayer& PPlayer::SetScore(int score) {
  properties.Score = score;
  reveal.Score = score;
  // A score that is set is not a gain, so nothing is shown as added.
  ShowScore(0);
  return *this;
}

void PPlayer::ShowScore(int added) {
  uiElements->UpdateScore(properties.Score, added);
  MPlayerPrefs::Instance().Score(properties.Score, properties.Direction);
}

// Reached for a strike that meets a block. A block that is 0.2 seconds old or older still stops
// the hit, but earns neither the counter window nor the stun.
PPlayer& PPlayer::PerfectBlockCheck(Opponent opponent) {
  const bool inTime = player->GetCurrentAnimTime() < kPerfectBlockTime;
  return inTime && !RevealProperties::BEFORE_TUTORIAL_FIGHT ? PerfectBlock(opponent) : *this;
}

PPlayer& PPlayer::PerfectBlock(Opponent opponent) {
  playerVFX->PlayParticlePerfectBlock();
  MCoroutine::Instance().Init(iPerfectBlockBonus());
  opponent->SetUniqueVelocity(0).SetUniqueTimescale(1);
  IncreasePerfectBlocks();
  UpdateAdditionUI();
  // The stun runs beside the counter window, and either may end first.
  MCoroutine::Instance().Init(iStun(opponent));
  return *this;
}

PPlayer& PPlayer::FakePerfectBlock() {
  playerVFX->PlayParticlePerfectBlock();
  return *this;
}

Routine PPlayer::iPerfectBlockBonus() {
  reveal.EnhanceDistance = true;
  ScaleIndicatorPerfectBlock();
  co_await WaitSeconds(kCounterWindow);
  ResetBoostCoefs();
}

Routine PPlayer::iStun(Ref<PPlayer> attacker) {
  // The time is read once, before the wait, because the attacker's current ability may change
  // meanwhile. It depends on this blocker's level, not the attacker's.
  const float seconds = attacker->reveal.CurrentAbility->returnStunTime(properties.BlockLvl);
  attacker->playerVFX->PlayStun(seconds);
  if (seconds <= 0) co_return;
  attacker->properties.Stunned = true;
  co_await WaitSeconds(seconds);
  attacker->properties.Stunned = false;
}

PPlayer& PPlayer::SetAbilityForChallenge(const std::string& id) {
  if (!abilitesForChallenge) abilitesForChallenge.emplace();
  // An id that is already listed keeps its count, since emplace does not overwrite.
  abilitesForChallenge->emplace(id, 0);
  return *this;
}

PPlayer& PPlayer::IncreaseHitsWith(const std::string& id) {
  if (!abilitesForChallenge || !abilitesForChallenge->contains(id)) return *this;
  ++abilitesForChallenge->at(id);
  return UpdateAdditionUI();
}

int PPlayer::GetHitsWith(const std::string& id) const {
  // Without a challenge the answer is 0. With one, at() throws for an id that was not registered
  // through SetAbilityForChallenge.
  return abilitesForChallenge ? abilitesForChallenge->at(id) : 0;
}

PPlayer& PPlayer::ResetHitsWith() {
  if (!abilitesForChallenge) return *this;
  // The ids stay registered; only their counts start again.
  for (auto& [id, hits] : *abilitesForChallenge) hits = 0;
  return *this;
}
