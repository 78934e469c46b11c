/*
 * Decides whether a request to go forward into the other's strike ends in a clash of elements.
 * CheckConditions tries wind against water first, then asks whether fire is near enough and in
 * time, and ResolveFire picks the winner by comparing AbFire. A strong winner sweeps the loser,
 * while otherwise both strike. When the answer is false, no fighter has been changed, and the
 * request is still open.
 */
#include "fight/engine/fighter/conflict_resolver.h"

#include "fight/engine/fighter/fighter_controller.h"
#include "items/model/ability.h"

namespace {

constexpr const char* kFire = CONSTANTS_ABILITY::TYPE_FIRE;
constexpr const char* kWater = CONSTANTS_ABILITY::TYPE_WATER;
constexpr const char* kWind = CONSTANTS_ABILITY::TYPE_WIND;

/// Fire answers within a fraction of the other's strike, which grows with each unit of its strength.
constexpr float kBaseWindow = 0.08f;
constexpr float kWindowPerFire = 0.01f;
// With 10 units of fire the window is 0.197 of the strike against wind, and 0.18 in the general
// case.
constexpr float kWindowPerFireAgainstWind = 0.0117f;

constexpr int kOverpowerStrength = 7;
constexpr int kOverpowerPoints = 3;
constexpr float kOverpowerSeconds = 2.3f;
constexpr float kSweepTimescale = 1.3f;

// A base of 5 with an enchantment level of 4 makes 7, which is just enough.
bool Overpowers(const Ability& ability) {
  return ability.getFireBase() + ability.getFireEnchLvl() / 2 >= kOverpowerStrength;
}

}  // namespace

bool ConflictResolver::IsMatchup(const char* playerElement, const char* opponentElement) const {
  return player->Reveal().CurrentAbility->getEnchantment() == playerElement &&
         opponent->Reveal().CurrentAbility->getEnchantment() == opponentElement;
}

bool ConflictResolver::ConditionWindVsWater() const { return IsMatchup(kWind, kWater); }

bool ConflictResolver::ConditionFireVSWind() const { return IsMatchup(kFire, kWind); }

bool ConflictResolver::ConditionFireVSWater() const { return IsMatchup(kFire, kWater); }

bool ConflictResolver::ConditionWaterVSFire() const { return IsMatchup(kWater, kFire); }

bool ConflictResolver::ConditionWindVSFire() const { return IsMatchup(kWind, kFire); }

bool ConflictResolver::ConditionWaterVSWind() const { return IsMatchup(kWater, kWind); }

bool ConflictResolver::ConditionFireVSNone() const { return IsMatchup(kFire, CONSTANTS_ABILITY::TYPE_DISENCHANT); }

// Wind against water is settled before the distance is looked at, so it works from anywhere. Fire
// has to be in reach, and the other's ability must allow it.
bool ConflictResolver::CheckConditions(const Ref<PPlayer>& other) {
  if (!other->Reveal().IsStriking) return false;
  if (ConditionWindVsWater()) {
    player->AutoAbilityWind(other);
    return true;
  }
  if (!player->StrikingDistance(other) || !other->Reveal().CurrentAbility->canBeOverpowered()) return false;
  return FireIsInTime(other) && ResolveFire(other);
}

// Against water there is no base window, and its level divides the rest: fire 6 against level 2
// gives 0.03. Only the last case asks for more fire than the other has, so against wind or water a
// fighter who is in time can still lose in ResolveFire.
bool ConflictResolver::FireIsInTime(const Ref<PPlayer>& other) const {
  const double progress = other->GetCurrentAnimPCT();
  const double fire = player->Reveal().AbFire;
  if (ConditionFireVSWind()) return progress <= fire * kWindowPerFireAgainstWind + kBaseWindow;
  if (ConditionFireVSWater()) {
    // Against water of level 0 the window is infinite.
    const double water = other->Reveal().CurrentAbility->getWaterEnchLvl();
    return progress <= fire * kWindowPerFire / water;
  }
  return progress <= fire * kWindowPerFire + kBaseWindow && fire > other->Reveal().AbFire;
}

bool ConflictResolver::ResolveFire(const Ref<PPlayer>& other) {
  const Ref<PPlayer> own = player.Lock();
  // With equal fire the other wins.
  const bool won = own->Reveal().AbFire > other->Reveal().AbFire;
  const Ref<PPlayer>& winner = won ? own : other;

  if (Overpowers(*winner->Reveal().CurrentAbility)) {
    Overpower(winner, won ? other : own);
  } else {
    // Both strike, but the winner cannot be hit.
    own->AutoAbility(other);
    winner->DisableCollisionDetection();
    // Fraction 1 is the whole animation, so the other stays out of collisions until his strike has
    // run its course.
    if (!won) other->UnlockColliders(1, other->GetSharedTimeScale());
  }
  winner->PlayFireOverpower();
  return true;
}

// Only the winner gets points. Both wait the same time, so that they part together.
void ConflictResolver::Overpower(const Ref<PPlayer>& winner, const Ref<PPlayer>& loser) {
  RevealProperties::SOMEONE_OVERPOWERED = true;
  StopForSweep(winner);
  winner->AshiBarai().AfterCollision(loser, kOverpowerPoints, kOverpowerSeconds);
  StopForSweep(loser);
  loser->Fall().AfterCollision(winner, 0, kOverpowerSeconds);
}

// The velocity drops to 0 at once, before the sweep or the fall begins, while the timescale is
// only a target.
void ConflictResolver::StopForSweep(const Ref<PPlayer>& fighter) {
  fighter->SetUniqueVelocity(0).SetSharedTimescale(kSweepTimescale);
  // The strike that was asked for is spent although it is never made.
  if (fighter == player.Lock()) fighter->QueAbility().RotateAbQue().ScaleRangeIndicator();
}
