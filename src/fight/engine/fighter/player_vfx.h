// The effects that one fighter carries.
#pragma once

#include <string>

#include "framework/views/prefab.h"

class FightCamera;
class MParticle;

/// Its root travels with the fighter's body, so positions are in the skeleton's units.
class PPlayerVFX final : public AMPrefab<PPlayerVFX> {
 public:
  using AMPrefab::AMPrefab;

  /// Has the files of the effects that a set is made of read ahead.
  static void ReadEffectsAhead();
  /// Adds the two hints that answer a tap, which stay in the camera's view. Only the player's set has them.
  PPlayerVFX& BindToCamera(FightCamera& camera);
  /// Enables the hints if the player has the controls switched on.
  PPlayerVFX& Update();
  /// Due once the root is under the body.
  PPlayerVFX& Setup();

  PPlayerVFX& PlayStun(float seconds);
  PPlayerVFX& StopStun();
  /// There are effects for 1, 2 and 3.
  PPlayerVFX& PlayPoints(int points);
  PPlayerVFX& PlayFoul();
  PPlayerVFX& PlayDevil();
  PPlayerVFX& StopDevil();
  PPlayerVFX& PlayBoostDashForward();
  PPlayerVFX& PlayBoostDashBackward();
  PPlayerVFX& PlayParticlePerfectBlock();
  PPlayerVFX& PlayFireOverpower();
  PPlayerVFX& PlayHaloL();
  PPlayerVFX& PlayHaloR();

  /// These do nothing in a set without hints.
  PPlayerVFX& PlayForwardControls();
  PPlayerVFX& PlayBackwardControls();
  PPlayerVFX& EnableControlParticles();
  PPlayerVFX& DisableControlParticles();
  /// Empty in a set without hints.
  const Ref<MParticle>& ForwardControls() const { return forwardControls; }
  const Ref<MParticle>& BackwardControls() const { return backwardControls; }

 private:
  void RenderPipeline() override;
  Ref<MParticle> CreateEffect(const std::string& name) const;
  PPlayerVFX& PlayAt(const Ref<MParticle>& particle, Vec3 position);

  Ref<MParticle> stun;
  Ref<MParticle> onePoint;
  Ref<MParticle> twoPoints;
  Ref<MParticle> threePoints;
  Ref<MParticle> foul;
  Ref<MParticle> devil;
  Ref<MParticle> boostDashBackward;
  Ref<MParticle> boostDashForward;
  Ref<MParticle> fireOverpower;
  Ref<MParticle> particlePerfectBlock;
  Ref<MParticle> haloL;
  Ref<MParticle> haloR;
  Ref<MParticle> forwardControls;
  Ref<MParticle> backwardControls;
};
