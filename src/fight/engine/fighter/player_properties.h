// A fighter's own state during a bout.
#pragma once

#include <array>

#include "fight/model/fighter_base.h"

class MParticle;
class Tournament;

/// Distances are stage units along x, and velocities stage units a second.
struct PlayerProperties {
  /// The spacing of the two fighters from which every test of reach starts.
  static constexpr float EQUILIBRIUM = 350;
  /// Fighters who are this much closer than that back off by themselves, slowly or fast.
  static constexpr float EQUI_BORDER_ONE = 20;
  static constexpr float EQUI_BORDER_THREE = 50;
  static constexpr float AUTO_VELOCITY_ONE = 172.5f;
  static constexpr float AUTO_VELOCITY_THREE = 427.5f;
  /// The width of one band of the boost dash's test.
  static constexpr float SMALL_DASH_BORDER = 90;

  PlayerProperties() = default;
  PlayerProperties(const FighterBase& fighter, const Tournament& tournament, bool inputLocked);

  /// For a new fight. The side, the locks and the chains stay as they are.
  void Update(const FighterBase& fighter, const Tournament& tournament);

  /// The queued ability, which the next strike uses, and its trail if it has one.
  const Ref<Ability>& GetCurrentAbility() const { return ActiveAbilities.at(i); }
  const Ref<MParticle>& GetCurrentParticle() const { return ActiveParticles.at(i); }
  void QueNextAbility() { i = (i + 1) % int(FighterBase::kSlots); }

  /// What the body and the skeleton ease towards during a move. The velocity is along the stage's x.
  float SharedVelocity = 0;
  float SharedTimescale = 1;
  bool InputLocked = false;
  /// The slot of the queued ability.
  int i = 0;
  FighterBase::AbilityList ActiveAbilities;
  std::array<Ref<MParticle>, FighterBase::kSlots> ActiveParticles;
  int BlockLvl = 0;
  Vec2 StartingPosition{};
  Color RangeIndicatorColor;
  int Score = 0;
  /// 1 for the fighter on the left, -1 for the one on the right.
  int Direction = 0;
  /// The recent moves that a boost dash, or a boost back step, may follow.
  int ComboDashForward = 0;
  int ComboDashBackward = 0;
  /// The last easing factor of the animation speed.
  float LerpCoef = 0;
  /// Whether hits land on this fighter, and whether his own edge fouls him.
  bool CanCollide = false;
  bool CanHitEdge = true;
  /// Whether the end of a move may clear `InputLocked`.
  bool CanUnlockInput = true;
  /// The velocity that the automatic spacing asks for, along the stage's x.
  float LastLerp = 0;
  bool Stunned = false;
  /// The bout has not begun, or is over.
  bool EndFightInput = false;
  bool ScoreInputLocked = false;
  /// A lead greater than this ends the bout.
  int ScoreDifference = 0;
  /// The unlocks that are still pending; only the last one releases the input.
  int UnlocksActive = 0;
  int PerfectBlocks = 0;
};
