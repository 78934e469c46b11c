// The clash of elements, when a fighter goes forward into the other's strike.
#pragma once

#include "host/core/ref.h"

class PPlayer;

/// Wind answers water at once. Fire cuts through a strike that has only just begun, and if it is strong it sweeps the
/// other fighter to the floor.
class ConflictResolver final : public Shared {
 public:
  ConflictResolver(const Ref<PPlayer>& player, const Ref<PPlayer>& opponent) : player(player), opponent(opponent) {}

  void SetOpponent(const Ref<PPlayer>& other) { opponent = other; }

  /// Whether the player's ability has the first element, and the opponent's the second.
  bool ConditionWindVsWater() const;
  bool ConditionFireVSWind() const;
  bool ConditionFireVSWater() const;
  bool ConditionWaterVSFire() const;
  bool ConditionWindVSFire() const;
  bool ConditionWaterVSWind() const;
  bool ConditionFireVSNone() const;

  /// Whether the clash has settled the player's request to go forward.
  bool CheckConditions(const Ref<PPlayer>& other);
  /// Always true.
  bool ResolveFire(const Ref<PPlayer>& other);

 private:
  bool IsMatchup(const char* playerElement, const char* opponentElement) const;
  bool FireIsInTime(const Ref<PPlayer>& other) const;
  void Overpower(const Ref<PPlayer>& winner, const Ref<PPlayer>& loser);
  void StopForSweep(const Ref<PPlayer>& fighter);

  WeakRef<PPlayer> player;
  WeakRef<PPlayer> opponent;
};
