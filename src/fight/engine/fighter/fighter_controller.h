// The controller of one fighter on the stage. Its bodies are in fighter_controller_*.cpp, one file for each section.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "fight/engine/fighter/fighter_view.h"
#include "fight/engine/fighter/player_properties.h"
#include "fight/engine/fighter/reveal_properties.h"
#include "framework/views/prefab.h"
#include "host/scene/routine.h"

class APAdditionalFightUI;
class ConflictResolver;
class FightCamera;
class MBoxCollider;
class MRigidBody;
class PAbilityQue;
class PControls;
class PEdge;
class PFightNextAbility;
class PFightTimer;
class PFightUI;
class PlayerUIElements;
class PMinimap;
class PPlayerVFX;
class PRangeIndicator;
class PRangeKnob;
class PScore;

/// Turns a request to go forward or backward into one move. A move sets a target velocity and animation speed, plays
/// an animation and locks the input until a fraction of that animation has passed.
///
/// Velocities are in the fighter's own frame: positive is towards the opponent.
class PPlayer final : public AMPrefab<PPlayer> {
 public:
  using Opponent = const Ref<PPlayer>&;
  /// Hits by the id of the ability.
  using HitCounts = std::map<std::string, int>;

  /// The name of the body's box, by which an edge knows it.
  static constexpr const char* kBodyBox = "playerBoxContainer";

  using AMPrefab::AMPrefab;

  RevealProperties& Reveal() { return reveal; }
  const PlayerProperties& Properties() const { return properties; }
  const Ref<PFighter>& Fighter() const { return player; }
  const Ref<MBoxCollider>& BodyBox() const { return mBoxCollider; }

  // Assembly.
  PPlayer& SetSharedData(Ref<FighterBase> loadout, Ref<Tournament> boutTournament);
  /// Has the trails of a loadout's moves read ahead, for a fighter that is about to be built with it.
  static void ReadTrailsAhead(const FighterBase& loadout);
  /// Takes up the bound loadout and tournament for a new fight.
  PPlayer& Update();
  PPlayer& CreateParticles();
  PPlayer& UpdateParticles();
  PPlayer& BindParticle(const Ref<MParticle>& mParticle, const std::string& boneFollow);
  PPlayer& ResetPosition();
  PPlayer& UpdatePosition(float x, float y);
  PPlayer& HidePlayer();
  PPlayer& ShowPlayer();
  PPlayer& SetLayerAfterRound(int layer);
  /// Any of the views may be empty. The indicator, the knob and the icon travel with the body from then on.
  PPlayer& BindUIElements(const Ref<PFightTimer>& timer, const Ref<PScore>& score, const Ref<PMinimap>& minimap,
                          const Ref<PRangeIndicator>& rangeIndicator, const Ref<PAbilityQue>& abQue,
                          const Ref<PRangeKnob>& rangeKnob, host::Handle<FightCamera> fightCamera,
                          const Ref<PControls>& controls, const Ref<PFightNextAbility>& nextAbility);
  PPlayer& UnbindUINextAbility();
  PPlayer& SetFightUI(const Ref<PFightUI>& hud);
  PPlayer& SetAdditionalUI(const Ref<APAdditionalFightUI>& panel);
  PPlayer& UpdateAdditionUI();
  PPlayer& EnableVfx(const Ref<PPlayerVFX>& effects);
  PPlayer& InitConflictResolver(Opponent opponent);
  PPlayer& UpdateConflictResolver(Opponent opponent);
  PPlayer& AddCollisionControllers(Opponent opponent);
  PPlayer& UpdateCollisionControllers(Opponent opponent);

  // Decisions.
  /// Whether he is free to take one.
  bool IsMoveGateOpen() const;
  /// These read this frame's tap, or the keys D and A.
  void Forward(Opponent opponent);
  void Backward(Opponent opponent);
  /// These read the arrow keys.
  void Forward_Right_Player(Opponent opponent);
  void Backward_Right_Player(Opponent opponent);
  /// These decide if the fighter is free to.
  void Forward_AI(Opponent opponent);
  void Backward_AI(Opponent opponent);
  /// These decide whether he is free to or not: a strike or a dash; a step back, a block or a dodge.
  PPlayer& AutoForwardDecision(Opponent opponent);
  PPlayer& AutoBackwardDecision(Opponent opponent);
  /// The strikes that a clash grants, at any distance.
  PPlayer& AutoAbility(Opponent opponent);
  PPlayer& AutoAbilityWind(Opponent opponent);
  bool ConditionStrike(const Ref<Ability>& ability, float distance) const;
  bool ConditionDashBoost(const Ref<Ability>& ability, float distance, Opponent opponent) const;
  bool StrikingDistance(Opponent opponent) const;
  /// Whether this frame brought a press on the left half of the screen, or the key for it.
  static bool BackwardWasPressed();

  // Movement.
  /// The shared values are targets; the unique ones also take hold at once.
  PPlayer& SetSharedVelocity(float value);
  PPlayer& SetUniqueVelocity(float value);
  PPlayer& SetSharedTimescale(float value);
  PPlayer& SetUniqueTimescale(float value);
  float GetRBVelocityWithDirection() const;
  float GetSharedTimeScale() const { return properties.SharedTimescale; }
  float GetPositionX() const;
  float DistanceToOtherPlayer(Opponent opponent) const;
  float DistanceToEdge(const Ref<PEdge>& edge) const;
  /// These compare the distance with `EQUILIBRIUM` + `value`; the first includes it.
  bool LessThen(Opponent opponent, float value) const;
  bool GreaterThen(Opponent opponent, float value) const { return !LessThen(opponent, value); }
  /// One physics step, in this order.
  PPlayer& AutoMovement(Opponent opponent);
  PPlayer& CalculateMovementVelocity();
  PPlayer& CalculateActionVelocity();
  PPlayer& CalculateTimescale();
  PPlayer& CheckDangerZone(const Ref<PEdge>& edge);
  PPlayer& CheckRangeForIndicatorControls(Opponent opponent);
  PPlayer& CheckRangeForBlock(Opponent opponent);
  PPlayer& ControlMiniMap();
  /// The moves that open a bout. Their end releases the input.
  PPlayer& SeparateBackward();
  PPlayer& SeparateBackwardDZ();
  PPlayer& SeparateForwardDZ();
  PPlayer& AutoBoostDash(Opponent opponent, float vel);

  // Moves: animations, the queue of abilities, unlocks and chains.
  PPlayer& DashForward();
  PPlayer& DashForwardBoost();
  PPlayer& DashBack();
  PPlayer& DodgeBack();
  PPlayer& BlockHead(Opponent opponent);
  PPlayer& BlockBody(Opponent opponent);
  PPlayer& ActivateAbility();
  /// The sweep that overpowers, and the fall that it causes.
  PPlayer& AshiBarai();
  PPlayer& Fall();
  float GetCurrentAnimPCT() const;
  /// How fast the revealed ability strikes.
  float ReturnAbTime() const;
  float ReturnPlayerWaterBonus() const;
  double SetAbFire(const Ref<Ability>& ability) const;

  PPlayer& PlayActiveParticle();
  PPlayer& TurnOffParticle();
  PPlayer& QueAbility();
  PPlayer& RotateAbQue();
  PPlayer& ShowAbility();
  PPlayer& HideAbility();
  PPlayer& ScaleRangeIndicator();
  PPlayer& IndicatorInitialScale();
  PPlayer& ScaleIndicatorPerfectBlock();
  PPlayer& SetCombo();
  PPlayer& ResetBoostCoefs();

  /// These act when the fraction `cancelPCT` of the animation has passed at that speed. Nothing cancels them.
  PPlayer& Unlocker(float cancelPCT, float timescale, bool enableInput, bool someoneScored);
  PPlayer& UnlockerAutoAbility(float cancelPCT, float timescale);
  PPlayer& UnlockColliders(float cancelPCT, float timescale);

  PPlayer& IncrementComboDashForward();
  PPlayer& IncrementComboDashBackward();
  PPlayer& ResetComboDashForward();
  PPlayer& ResetComboDashBackward();
  PPlayer& ComboDashForwardTimer(Opponent opponent);
  PPlayer& ComboDashBackwardTimer();

  PPlayer& LockInput() { return Switch(properties.InputLocked, true); }
  PPlayer& DisableCanUnlockInput() { return Switch(properties.CanUnlockInput, false); }
  PPlayer& ScoreInputLock() { return Switch(properties.ScoreInputLocked, true); }
  PPlayer& ScoreInputUnlock() { return Switch(properties.ScoreInputLocked, false); }
  PPlayer& EnableCollisionDetection() { return Switch(properties.CanCollide, true); }
  PPlayer& DisableCollisionDetection() { return Switch(properties.CanCollide, false); }
  PPlayer& EnableEdgeCollision() { return Switch(properties.CanHitEdge, true); }
  PPlayer& DisableEdgeCollision() { return Switch(properties.CanHitEdge, false); }
  PPlayer& EnableGameInput() { return Switch(properties.EndFightInput, false); }
  PPlayer& DisableGameInput() { return Switch(properties.EndFightInput, true); }
  bool CanCollide() const { return properties.CanCollide; }
  bool CanHitEdge() const { return properties.CanHitEdge; }

  // Scoring: hits, points, perfect blocks and what challenges count.
  PPlayer& GotHitHead();
  PPlayer& GotHitBody();
  PPlayer& PlayFoul();
  /// Credits the points at once, and after `wait` seconds makes the move that parts the fighters.
  PPlayer& AfterCollision(Opponent opponent, int points, float wait);
  /// The first adds to the score and the second replaces it. Both store it for the case that the match is abandoned.
  PPlayer& UpdateScore(int score);
  PPlayer& SetScore(int score);
  PPlayer& PerfectBlockCheck(Opponent opponent);
  PPlayer& PerfectBlock(Opponent opponent);
  /// Only its look and sound.
  PPlayer& FakePerfectBlock();
  /// Returns the count before.
  int IncreasePerfectBlocks() { return properties.PerfectBlocks++; }
  int GetPerfectBlocks() const { return properties.PerfectBlocks; }
  int ResetPerfectBlocks() { return properties.PerfectBlocks = 0; }
  /// Hits are counted only for the ids given here.
  PPlayer& SetAbilityForChallenge(const std::string& id);
  PPlayer& IncreaseHitsWith(const std::string& id);
  /// 0 while no id is counted at all; otherwise it throws for one that is not.
  int GetHitsWith(const std::string& id) const;
  const std::optional<HitCounts>& GetAllHitsWith() const { return abilitesForChallenge; }
  PPlayer& ResetHitsWith();

  // Effects, and this side's share of the HUD.
  PPlayer& ParticleGotHitHead(Opponent opponent);
  PPlayer& ParticleGotHitBody(Opponent opponent);
  PPlayer& PlayDevil();
  PPlayer& StopDevil();
  PPlayer& PlayFireOverpower();
  PPlayer& PlayHaloL();
  PPlayer& PlayHaloR();
  PPlayer& PlayForwardControlsVFX();
  PPlayer& PlayBackwardControlsVFX();
  PPlayer& SetForwardControlsLoop(bool loop);
  PPlayer& SetBackwardControlsLoop(bool loop);
  PPlayer& ShowRightControl();
  PPlayer& HideRightControl();
  PPlayer& ShowLeftControl();
  PPlayer& HideLeftControl();
  PPlayer& EnableControlParticle();
  PPlayer& DisableControlParticle();
  void EnableVisualControls();
  void DisableVisualControls();
  /// These belong to the clock, which only the left side has: without it they are false, or do nothing.
  bool GetAgressive() const;
  bool GetCanBecomeAgressive() const;
  bool GetCanMirror() const;
  void SetCanBecomeAgressive(bool value);
  void SetAgressiveLimit(int limit);

 private:
  void RenderPipeline() override;
  void CreateBody();
  Ref<MParticle> CreateTrail(const Ref<Ability>& ability);

  static constexpr float kCurrentTimescale = PFighter::kCurrentTimescale;
  /// The stage units in one unit of the skeleton.
  static constexpr float kBodyScale = 12;
  /// Beyond this distance a strike is no threat, and going backward is a step rather than a defence.
  static constexpr float kThreatDistance = 360;

  bool AcceptTap() const;
  /// The distance up to which a strike counts as reaching, less a margin.
  double Reach(const Ref<Ability>& ability, float margin) const;
  float StrikeVelocity(const Ref<Ability>& ability, Opponent opponent) const;
  float StrikeTimescale(const Ref<Ability>& ability, float dangerZoneFactor) const;
  void BeginStrike(Opponent opponent, float dangerZoneFactor);
  void FinishStrikeDecision();
  void Dash(Opponent opponent);
  bool IsThreatenedBy(Opponent opponent, float distance) const;
  static bool IsHarmlessInLesson(Opponent opponent);
  void StepBack(Opponent opponent);
  void BoostBack(Opponent opponent, float velocity);
  void Defend(Opponent opponent, float distance);
  void PrimeForwardChain(Opponent opponent);
  void PrimeBackwardChain();

  bool IsEasing() const;
  PPlayer& RecoverBackward(float velocity);

  PPlayer& PlayMove(const std::string& animation, bool& flag);
  PPlayer& Switch(bool& flag, bool value);
  float RangeIndicatorScale() const;
  void ScheduleEndOfMove(float cancelPCT, float timescale);
  void EndMove();
  void ReleaseInput(bool someoneScored);
  Routine iComboDashForwardTimer();
  Routine iComboDashBackwardTimer();

  PPlayer& GotHit(const char* animation, const char* sound);
  void ShowScore(int added);
  void FeelPoints(int points);
  void Recover(Opponent opponent);
  Routine iAfterCollision(Ref<PPlayer> opponent, int points, float wait);
  Routine iPerfectBlockBonus();
  Routine iStun(Ref<PPlayer> attacker);

  Ref<FighterBase> fighter;
  Ref<Tournament> tournament;
  /// Distances are measured between these boxes.
  Ref<MBoxCollider> mBoxCollider;
  /// Carries everything else.
  Ref<MRigidBody> mRigidBody;
  Ref<PFighter> player;
  Ref<ConflictResolver> conflictReslover;
  PlayerProperties properties;
  RevealProperties reveal;
  Ref<PlayerUIElements> uiElements;
  Ref<PPlayerVFX> playerVFX;
  Ref<MParticle> particleGotHitHead;
  Ref<MParticle> particleGotHitBody;
  WeakRef<PFightUI> fightUI;
  WeakRef<APAdditionalFightUI> additionalFightUI;
  std::optional<HitCounts> abilitesForChallenge;
};
