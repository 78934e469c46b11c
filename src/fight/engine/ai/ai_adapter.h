// How the computer's controller reads its record and drives its fighter.
#pragma once

#include "framework/views/prefab.h"

class Ai;
class BaseObject;
class ConflictResolver;
class PPlayer;
struct RevealProperties;

/// A view only by descent: it builds nothing and needs no root.
class PAi final : public AMPrefab<PAi> {
 public:
  using Opponent = const Ref<PPlayer>&;

  explicit PAi(Ref<MEntity> root = nullptr) : AMPrefab(std::move(root)) {}

  /// Throws for anything but an `Ai`.
  PAi& SetSharedData(const Ref<BaseObject>& sharedData);
  PAi& SetAI(Ref<PPlayer> fighter);
  PAi& SetConflictResolver(Opponent opponent);
  RevealProperties& Reveal() const;

  int getDumbLvl() const;
  float getTimeToWait() const;
  float getPonderAgressive() const;
  float getPonderDangerZone() const;
  float getPonderInDistance() const;
  float getPonderPlayerInRange() const;
  float getPonderPlayerState() const;
  float getPonderStrongerElement() const;

  /// Whether the computer's ability has the first element, and the player's the second.
  bool WindVSWater() const;
  bool WindVSFire() const;
  bool WaterVSWind() const;
  bool WaterVSFire() const;
  bool FireVSWind() const;
  bool FireVSNone() const;
  bool FireVSWater() const;

  float DistanceToOther(Opponent opponent) const;
  bool StrikingDistance(Opponent opponent) const;
  float GetCurrentStrikeSpeed() const;

  bool GetAgressive() const;
  bool GetCanBecomeAgressive() const;
  bool GetCanMirror() const;
  PAi& SetCanBecomeAgressive(bool value);
  PAi& SetAgressiveLimit(float ponderAgressive);
  PAi& PlayDevil();
  PAi& StopDevil();

  /// These decide whether the fighter is free to or not.
  PAi& AutoForwardDecision(Opponent opponent);
  PAi& AutoBackwardDecision(Opponent opponent);
  /// These only if he is.
  PAi& ControlsForwardDecision(Opponent opponent);
  PAi& ControlsBackwardDecision(Opponent opponent);
  /// These read the arrow keys.
  PAi& ControlsForward(Opponent opponent);
  PAi& ControlsBackward(Opponent opponent);
  PAi& SetPerfectBlock(Opponent opponent);

 private:
  void RenderPipeline() override {}

  Ref<Ai> _ai;
  Ref<PPlayer> ai;
  Ref<ConflictResolver> conflictResolver;
};
