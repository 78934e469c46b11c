/*
 * Creates a fighter's effects once under the root and replays those same instances on request. The
 * effects made in RenderPipeline are played through PlayAt, which places, stops and restarts them.
 * The two control hints take another path: BindToCamera creates them and hands them to the camera,
 * so in a set that was not bound they stay empty and their methods test for that.
 * AppSettings::controlsNew decides whether the hints start out enabled.
 */
#include "fight/engine/fighter/player_vfx.h"

#include "app/settings/app_settings.h"
#include "domain/constants/constants_sounds.h"
#include "fight/engine/bout/fight_camera.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/particle.h"

namespace {

constexpr Vec3 kOverHead{0, 30, 0};
constexpr Vec3 kStunPlace{0, 32, 0};
constexpr Vec3 kHaloPlace{0, 0, -13};

}  // namespace

void PPlayerVFX::RenderPipeline() {
  stun = CreateEffect("Stun");
  onePoint = CreateEffect("+1_Point");
  twoPoints = CreateEffect("+2_Point");
  threePoints = CreateEffect("+3_Point");
  foul = CreateEffect("-1_Point");
  devil = CreateEffect("Devil");
  // Both dashes use the same effect but need an instance each, because the forward one is mirrored
  // by its scale.
  boostDashBackward = CreateEffect("Perfect_Dodge");
  boostDashForward = CreateEffect("Perfect_Dodge");
  fireOverpower = CreateEffect("Fire_Overpower");
  particlePerfectBlock = CreateEffect("Block_Perfect");
  haloL = CreateEffect("Halo_L");
  haloR = CreateEffect("Halo_R");
  root->SetName("VFX");
}

void PPlayerVFX::ReadEffectsAhead() {
  // Keep these names in step with RenderPipeline and BindToCamera. Perfect_Dodge stands here once
  // although two instances are made of it.
  MParticle::ReadAhead({"Stun", "+1_Point", "+2_Point", "+3_Point", "-1_Point", "Devil", "Perfect_Dodge",
                        "Fire_Overpower", "Block_Perfect", "Halo_L", "Halo_R", "ForwardControls", "BackwardControls"});
}

Ref<MParticle> PPlayerVFX::CreateEffect(const std::string& name) const {
  return MParticle::Create(root, name, true, false, 0, 0);
}

PPlayerVFX& PPlayerVFX::BindToCamera(FightCamera& camera) {
  // The hints mirror each other about the middle: x is 180 for forward and -180 for backward, at
  // one height and depth.
  forwardControls = CreateEffect("ForwardControls")->SetPosition(180, -410, 3250);
  backwardControls = CreateEffect("BackwardControls")->SetPosition(-180, -410, 3250);
  camera.BindPrefab(forwardControls);
  camera.BindPrefab(backwardControls);
  return AppSettings::controlsNew->enabled ? *this : DisableControlParticles();
}

// Only ever enables. With the setting off it leaves the hints as they are, so hiding them is up to
// BindToCamera or DisableControlParticles.
PPlayerVFX& PPlayerVFX::Update() { return AppSettings::controlsNew->enabled ? EnableControlParticles() : *this; }

PPlayerVFX& PPlayerVFX::Setup() { return SetLayer(2).SetPosition(0, 0); }

PPlayerVFX& PPlayerVFX::PlayAt(const Ref<MParticle>& particle, Vec3 position) {
  // Stop comes before Play so that an effect which is still running starts over.
  return After(particle->SetPosition(position.x, position.y, position.z).Stop().Play());
}

PPlayerVFX& PPlayerVFX::PlayStun(float seconds) {
  PlayAt(stun, kStunPlace);
  // Requested after PlayAt, whose own Stop belongs to the restart and must not follow the delayed
  // one.
  return After(stun->StopDelay(seconds));
}

PPlayerVFX& PPlayerVFX::StopStun() { return After(stun->Stop()); }

PPlayerVFX& PPlayerVFX::PlayPoints(int points) {
  if (points == 1) return PlayAt(onePoint, kOverHead);
  if (points == 2) return PlayAt(twoPoints, kOverHead);
  if (points == 3) return PlayAt(threePoints, kOverHead);
  // Any other value, such as 0 or 4, shows nothing and is no error.
  return *this;
}

PPlayerVFX& PPlayerVFX::PlayFoul() { return PlayAt(foul, kOverHead); }

// Looping is set before the start, so the effect goes on until StopDevil.
PPlayerVFX& PPlayerVFX::PlayDevil() { return PlayAt(devil->Loop(true), kOverHead); }

// Clears the loop flag first; the next PlayDevil sets it again.
PPlayerVFX& PPlayerVFX::StopDevil() { return After(devil->Loop(false).Play().Stop()); }

PPlayerVFX& PPlayerVFX::PlayBoostDashForward() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::DASHFORWARD);
  // Flipped in x and placed at -4, the counterpart of the backward dash, which is unflipped at 4.
  return PlayAt(boostDashForward->SetScale(-1, 1), {-4, 15, 0});
}

PPlayerVFX& PPlayerVFX::PlayBoostDashBackward() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::DASHBACKWARD);
  return PlayAt(boostDashBackward, {4, 15, 0});
}

PPlayerVFX& PPlayerVFX::PlayParticlePerfectBlock() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::PERFECTBLOCK);
  return PlayAt(particlePerfectBlock, {0, 23, 0});
}

PPlayerVFX& PPlayerVFX::PlayFireOverpower() { return PlayAt(fireOverpower, {0, 37, 0}); }

PPlayerVFX& PPlayerVFX::PlayHaloL() { return PlayAt(haloL, kHaloPlace); }

PPlayerVFX& PPlayerVFX::PlayHaloR() { return PlayAt(haloR, kHaloPlace); }

PPlayerVFX& PPlayerVFX::PlayForwardControls() {
  // Bypasses PlayAt, so the hint keeps the position that BindToCamera gave it.
  if (forwardControls) forwardControls->Stop().Play();
  return *this;
}

PPlayerVFX& PPlayerVFX::PlayBackwardControls() {
  if (backwardControls) backwardControls->Stop().Play();
  return *this;
}

PPlayerVFX& PPlayerVFX::EnableControlParticles() {
  if (forwardControls) forwardControls->Enable();
  if (backwardControls) backwardControls->Enable();
  return *this;
}

PPlayerVFX& PPlayerVFX::DisableControlParticles() {
  if (forwardControls) forwardControls->Disable();
  if (backwardControls) backwardControls->Disable();
  return *this;
}
