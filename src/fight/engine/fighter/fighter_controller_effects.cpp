// A fighter's effects, and his share of the HUD.
#include "domain/constants/constants_sounds.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/player_vfx.h"
#include "fight/presentation/hud/player_ui_elements.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/particle.h"
#include "items/model/ability.h"

// The offset comes from the opponent's strike, since the effect plays on the one who is hit. Stop
// before Play starts it afresh when a second hit lands while the first effect is still running.
PPlayer& PPlayer::ParticleGotHitHead(Opponent opponent) {
  particleGotHitHead->SetPosition(opponent->reveal.CurrentAbility->getHeadParticleOffset(), 0).Stop().Play();
  return *this;
}

PPlayer& PPlayer::ParticleGotHitBody(Opponent opponent) {
  particleGotHitBody->SetPosition(opponent->reveal.CurrentAbility->getBodyParticleOffset(), 0).Stop().Play();
  return *this;
}

PPlayer& PPlayer::PlayDevil() { return After(playerVFX->PlayDevil()); }

PPlayer& PPlayer::StopDevil() { return After(playerVFX->StopDevil()); }

PPlayer& PPlayer::PlayFireOverpower() { return After(playerVFX->PlayFireOverpower()); }

PPlayer& PPlayer::PlayHaloL() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::HALO);
  return After(playerVFX->PlayHaloL());
}

PPlayer& PPlayer::PlayHaloR() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::HALO);
  return After(playerVFX->PlayHaloR());
}

PPlayer& PPlayer::PlayForwardControlsVFX() { return After(playerVFX->PlayForwardControls()); }

PPlayer& PPlayer::PlayBackwardControlsVFX() { return After(playerVFX->PlayBackwardControls()); }

// Without a forward hint nothing happens, but playerVFX itself must already be set by EnableVfx.
// The same holds for the other hint methods below.
PPlayer& PPlayer::SetForwardControlsLoop(bool loop) {
  if (const Ref<MParticle>& hint = playerVFX->ForwardControls()) hint->Loop(loop);
  return *this;
}

PPlayer& PPlayer::SetBackwardControlsLoop(bool loop) {
  if (const Ref<MParticle>& hint = playerVFX->BackwardControls()) hint->Loop(loop);
  return *this;
}

// The forward hint is the right one, so this pair of methods fits a fighter who goes forward to
// the right.
PPlayer& PPlayer::ShowRightControl() {
  if (const Ref<MParticle>& hint = playerVFX->ForwardControls()) hint->Enable();
  return *this;
}

// Hiding stops the particle rather than disabling it, while showing goes through Enable.
PPlayer& PPlayer::HideRightControl() {
  if (const Ref<MParticle>& hint = playerVFX->ForwardControls()) hint->Stop();
  return *this;
}

PPlayer& PPlayer::ShowLeftControl() {
  if (const Ref<MParticle>& hint = playerVFX->BackwardControls()) hint->Enable();
  return *this;
}

PPlayer& PPlayer::HideLeftControl() {
  if (const Ref<MParticle>& hint = playerVFX->BackwardControls()) hint->Stop();
  return *this;
}

PPlayer& PPlayer::EnableControlParticle() { return After(playerVFX->EnableControlParticles()); }

PPlayer& PPlayer::DisableControlParticle() { return After(playerVFX->DisableControlParticles()); }

// Switches the HUD buttons and the particle hints together, so both BindUIElements and EnableVfx
// must have run. It does not touch InputLocked.
void PPlayer::EnableVisualControls() {
  uiElements->EnableLeft().EnableRight();
  EnableControlParticle();
}

void PPlayer::DisableVisualControls() {
  uiElements->DisableLeft().DisableRight();
  DisableControlParticle();
}

// The fighter keeps no copy of this state. It lives in uiElements, as do the limit and the mirror
// flag, so these calls need BindUIElements first.
bool PPlayer::GetAgressive() const { return uiElements->GetAgressive(); }

bool PPlayer::GetCanBecomeAgressive() const { return uiElements->GetCanBecomeAgressive(); }

bool PPlayer::GetCanMirror() const { return uiElements->GetCanMirror(); }

void PPlayer::SetCanBecomeAgressive(bool value) { uiElements->SetCanBecomeAgressive(value); }

void PPlayer::SetAgressiveLimit(int limit) { uiElements->SetAgressiveLimit(limit); }
