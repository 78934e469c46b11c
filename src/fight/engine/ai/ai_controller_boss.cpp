// How a boss fights: one plan at a time, which only sets the decision that the loop then carries out.
#include "fight/engine/ai/ai_adapter.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/ai/constants_ai.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "host/core/random.h"

namespace {

/// A dance lasts for this many frames before the boss makes a real move.
constexpr int kShortestDance = 5;
constexpr int kLongestDance = 24;
/// He stands still while the player is at most this much too far away to strike.
constexpr float kDanceMargin = 40;

}  // namespace

void AIController::Boss() {
  if (!FIRST_INIT) return;
  StartRoutine(AI->Reveal().DangerZone ? iBossDanger() : iBoss());
  FIRST_INIT = false;
}

bool AIController::IsFaster() const { return AI->GetCurrentStrikeSpeed() > opponent->ReturnAbTime(); }

Routine AIController::iGoForward() {
  NEXT_DECISION = Decision::Forward;
  co_await WaitUntil([&] { return AI->Reveal().IsStriking || AI->Reveal().IsGoingForward; });
}

Routine AIController::iGoBack() {
  NEXT_DECISION = Decision::Back;
  co_await WaitUntil([&] { return IsDefending(); });
}

bool AIController::IsDefending() const { return AI->Reveal().IsBlocking || AI->Reveal().IsGoingBackward; }

Routine AIController::iBossDanger() {
  const RevealProperties& player = opponent->Reveal();
  const bool heavyStrike = player.IsStriking && player.CurrentAbility->getPoints(opponent->GetCurrentAnimPCT()) >= 2;
  const bool canBeatIt = AI->FireVSWind() || AI->FireVSNone() || IsFaster();
  if (heavyStrike && !canBeatIt) {
    co_await iGoBack();
  } else {
    co_await iGoForward();
  }
  FIRST_INIT = true;
}

Routine AIController::iBoss() {
  while (!DanceIsOver()) {
    Dance();
    co_await NextFrame();
  }
  co_await WaitUntil([&] { return DanceIsOver(); });
  if (!RevealProperties::SOMEONE_SCORED) co_await iAnswerStrike();
  FIRST_INIT = true;
}

bool AIController::DanceIsOver() const { return opponent->Reveal().IsStriking || RevealProperties::SOMEONE_SCORED; }

void AIController::Dance() {
  const bool farApart = !AiInRange() && !PlayerInRange(kTrueGuess);
  if (farApart || HasOpening()) {
    NEXT_DECISION = Decision::Forward;
    danceCounter = 0;
  } else if (danceCounter < host::random::Between(kShortestDance, kLongestDance)) {
    const bool close = PlayerInRange(-kDanceMargin) || PlayerInRange(kDanceMargin);
    NEXT_DECISION = close ? Decision::Nothing : Decision::Back;
    ++danceCounter;
  } else {
    randomBackForth = host::random::Between(0, 99);
    NEXT_DECISION = randomBackForth < 50 || AI->WindVSFire() ? Decision::Back : Decision::Forward;
    danceCounter = 0;
  }
}

bool AIController::HasOpening() const {
  if (!AiInRange()) return false;
  if (AI->FireVSWind() || !AI->Reveal().CurrentAbility->canBeOverpowered()) return true;
  const bool weakerElement = AI->WaterVSWind() || AI->WindVSFire();
  return !weakerElement && (IsFaster() || !PlayerInRange(kTrueGuess));
}

Routine AIController::iAnswerStrike() {
  const RevealProperties& player = opponent->Reveal();
  if (AI->FireVSWind() && player.CurrentAbility->canBeOverpowered()) {
    co_await iGoForward();
    co_return;
  }

  co_await WaitUntil(
      [&] { return AI->DistanceToOther(opponent) <= CONSTANTS_AI::ReturnDistanceForBlock(player.CurrentAbility); });
  co_await iGoBack();

  // After a perfect block of a combination he lets it run out, rather than back away from his counter.
  if (player.CurrentAbility->getCombo() > 1 && player.IsStriking && AI->Reveal().EnhanceDistance) {
    co_await WaitUntil([&] { return !IsDefending(); });
    NEXT_DECISION = Decision::Nothing;
  } else {
    NEXT_DECISION = Decision::Back;
  }
  co_await WaitUntil([&] { return !player.IsStriking; });
  co_await iGoForward();
}
