/*
 * Judges the situation every frame and leaves the result in NEXT_DECISION, which a separate loop
 * reads once the fighter is idle and timeToWait has passed. Update writes it: a dumbLvl of 0 runs
 * the boss's plans, any other level sums the weighted factors in CalculateOutput. A decision may
 * therefore change many times before MakeDecision acts, and the latest one counts. Initialize
 * comes first, since both sides work through the adapter and the opponent it stores.
 */
#include "fight/engine/ai/ai_controller.h"

#include <algorithm>

#include "fight/engine/ai/ai_adapter.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "host/core/random.h"
#include "host/core/scope_exit.h"
#include "host/scene/frame_time.h"
#include "items/model/ability.h"

namespace {

/// Whatever its record says, an opponent fights his way out of the corner.
constexpr float kDangerZoneWeight = 10;
/// A sum closer to 0 than this is no reason to move.
constexpr float kDecisionThreshold = 0.1f;
/// Beyond this distance, and out of the player's reach, the pull forward doubles.
constexpr float kFarDistance = 450;
/// Wind is only worth throwing at a water strike that has got no further than this.
constexpr float kWindAnswerFraction = 0.035f;
constexpr float kAfkSeconds = 7;

}  // namespace

void AIController::Initialize(Ref<PAi> adapter, Ref<PPlayer> player) {
  AI = std::move(adapter);
  opponent = std::move(player);
  // The adapter must already hold its record and its fighter: the resolver is built from that
  // fighter, and the reads below go to that record.
  AI->SetConflictResolver(opponent);
  FIRST_INIT = true;

  dumbLvl = AI->getDumbLvl();
  ponderPlayerState = AI->getPonderPlayerState();
  ponderDangerZone = kDangerZoneWeight;
  ponderAgressive = AI->getPonderAgressive();
  ponderInDistance = AI->getPonderInDistance();
  ponderStrongerElement = AI->getPonderStrongerElement();
  ponderPlayerInRange = AI->getPonderPlayerInRange();
  timeToWait = AI->getTimeToWait();

  AI->StopDevil().SetAgressiveLimit(ponderAgressive);
  StartRoutine(MakeDecision());
  isInitialzed = true;
}

// With the flag down Update returns early, so no boss plan starts again after the routines are
// stopped.
void AIController::DestroySelf() {
  AI->StopDevil();
  StopAllRoutines();
  isInitialzed = false;
}

// A boss plan stopped halfway never raises FIRST_INIT itself, and without it Boss would start no
// new plan. A score left over from the last round would end the boss's dance at once.
void AIController::ReviveSelf() {
  FIRST_INIT = true;
  RevealProperties::SOMEONE_SCORED = false;
  isInitialzed = true;
  StartRoutine(MakeDecision());
}

// Call this after Initialize, which would overwrite these values with the record's. Weights that a
// command does not name keep what they had.
void AIController::CheckTestDifficulty(std::string_view difficulty) {
  if (difficulty == "easy") EasyCommand();
  if (difficulty == "hard") HardCommand();
  if (difficulty == "boss") BossCommand();
}

void AIController::EasyCommand() {
  dumbLvl = 1;
  TutorialAiDumb = true;
  ponderPlayerState = 0;
  ponderDangerZone = 4;
  timeToWait = 0.22f;
}

void AIController::HardCommand() {
  dumbLvl = 1;
  TutorialAiDumb = false;
  ponderPlayerState = 0.95f;
  ponderDangerZone = 1.9f;
  ponderInDistance = 0.33f;
  ponderStrongerElement = 0.67f;
  ponderPlayerInRange = 0.2f;
  timeToWait = 0.1f;
}

void AIController::BossCommand() {
  dumbLvl = 0;
  TutorialAiDumb = false;
  timeToWait = 0.06f;
}

bool AIController::AiInRange() const { return AI->StrikingDistance(opponent); }

// The water bonus scales the bare reach, and the velocity is added afterwards. If EQUILIBRIUM and
// the ability's distance make 300, with a factor of 1 and no velocity, a guess of 10 gives a reach
// of 290 and a guess of -40 gives 340.
bool AIController::PlayerInRange(float wildGuess) const {
  const Ability& ability = *opponent->Reveal().CurrentAbility;
  const float bare = PlayerProperties::EQUILIBRIUM - wildGuess + float(ability.getDynamicDistance());
  return AI->DistanceToOther(opponent) <= bare * opponent->ReturnPlayerWaterBonus() + ability.getWaterBonusVelocity();
}

// The watch can take 7 seconds to settle, so the answer may still be that of an earlier one.
bool AIController::PlayerIsAfk() {
  if (shouldCheckAfk) StartRoutine(iWatchForAfk());
  return opponent->Reveal().Afk;
}

Routine AIController::iWatchForAfk() {
  shouldCheckAfk = false;
  // Tied to the routine's scope, so the next watch is allowed however this one is left.
  const ScopeExit allowNextWatch([this] { shouldCheckAfk = true; });
  const double deadline = host::time::Now() + kAfkSeconds;
  co_await WaitUntil([&] { return opponent->Reveal().RevealIsAction() || host::time::Now() >= deadline; });
  // An action seen in time also clears an earlier mark.
  opponent->Reveal().Afk = !opponent->Reveal().RevealIsAction();
}

void AIController::Update() {
  if (!isInitialzed) return;
  AI->ControlsForward(opponent).ControlsBackward(opponent);
  if (dumbLvl == 0) {
    Boss();
  } else {
    CalculateOutput();
  }
}

// The decision is read after the wait, not before it, so the fighter acts on the newest one.
// timeToWait is read anew on each turn, so a change takes effect on the next.
Routine AIController::MakeDecision() {
  while (true) {
    co_await WaitUntil([&] { return !AI->Reveal().RevealIsAction(); });
    co_await WaitSeconds(timeToWait);
    if (NEXT_DECISION == Decision::Forward) AI->ControlsForwardDecision(opponent);
    if (NEXT_DECISION == Decision::Back) AI->ControlsBackwardDecision(opponent);
  }
}

void AIController::CalculateOutput() {
  // One term to a statement, so that the random numbers are always drawn in the same order.
  float sum = ponderAgressive * AgressiveMode(dumbLvl);
  // In the danger zone this adds 10 * -1 = -10 with the usual weight, which pulls forward against
  // most sums of the other terms.
  sum += ponderDangerZone * DangerZoneDec();
  sum += ponderInDistance * AiInRangeDec();
  sum += ponderPlayerState * OpponentState();
  sum += ponderStrongerElement * StrongerElement();
  sum += ponderPlayerInRange * PlayerInRangeDec();

  // On "hard", with no aggression, in reach of a striking player and him in reach too, the sum is
  // -0.33 + 0.95 plus 0 to 0.8, so at least 0.62 when no element counts: he backs off.
  if (sum >= kDecisionThreshold) {
    NEXT_DECISION = Decision::Back;
  } else if (sum <= -kDecisionThreshold) {
    NEXT_DECISION = Decision::Forward;
  } else {
    NEXT_DECISION = Decision::Nothing;
  }
}

// The inner block runs once for each time SetCanBecomeAgressive allows it, or the wait would
// shrink every frame. At level 1 and 2 points to 4, 2 + 1 < 4 holds, and a weight of 0.5 cuts a
// wait of 0.22 to 0.17.
float AIController::AgressiveMode(int level) {
  if (!AI->GetAgressive()) return 0;
  if (AI->GetCanBecomeAgressive()) {
    if (ponderAgressive > 0) AI->PlayDevil();
    const bool farBehind = AI->Reveal().Score + level < opponent->Reveal().Score;
    if (farBehind) timeToWait = std::max(0.0f, timeToWait - ponderAgressive / 10);
    AI->SetCanBecomeAgressive(false);
  }
  return opponent->Reveal().IsStriking ? 1 : -1;
}

float AIController::DangerZoneDec() const { return AI->Reveal().DangerZone ? -1 : 0; }

float AIController::AiInRangeDec() const {
  if (AiInRange()) {
    const int doubt = dumbLvl / 12;
    return host::random::Real(0, float(doubt)) - 1;
  }
  return !PlayerInRange(kTrueGuess) && AI->DistanceToOther(opponent) > kFarDistance ? -2 : -1;
}

float AIController::OpponentState() const {
  const RevealProperties& player = opponent->Reveal();
  if (player.IsStriking) return 1;
  if (player.IsBlocking) return host::random::Real(-0.3f, 0.3f);
  if (player.IsGoingBackward || AI->Reveal().EnhanceDistance) return -1;
  return host::random::Real(-0.3f, player.IsGoingForward ? 0.3f : 0.2f);
}

float AIController::StrongerElement() const {
  if (!opponent->Reveal().IsStriking) return AI->WaterVSFire() ? -1 : 0;
  if (AI->WindVSWater() && opponent->GetCurrentAnimPCT() < kWindAnswerFraction) return -1;
  if (AI->FireVSWind() || AI->FireVSNone()) return -1;
  return AI->WaterVSWind() || AI->WindVSFire() || AI->FireVSWater() ? 1 : 0;
}

float AIController::PlayerInRangeDec() const {
  if (!PlayerInRange(kTrueGuess)) return -1;
  // Whole division: level 1 gives 0 to 4, level 3 gives 0 to 1, and above 4 it is 0. Level 0 would
  // divide by zero, but Update sends it to Boss instead.
  const int caution = 4 / dumbLvl;
  return host::random::Real(0, float(caution));
}
