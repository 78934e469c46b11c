// Building a fighter, and binding him to a fight.
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/fighter/conflict_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/player_vfx.h"
#include "fight/engine/fighter/range_indicator.h"
#include "fight/presentation/hud/next_ability.h"
#include "fight/presentation/hud/player_ui_elements.h"
#include "fight/presentation/panels/additional_fight_ui.h"
#include "framework/effects/particle.h"
#include "framework/entities/factory.h"
#include "framework/entities/physics_bodies.h"
#include "items/model/ability.h"

namespace {

/// Empty for an ability without an element.
std::string TrailNameOf(Ability& ability) {
  // An ability without a particle name gives back the empty string itself, not a bare "ability/",
  // because the callers use empty() to tell that there is no trail to load or create.
  const std::string& name = ability.getParticleName();
  return name.empty() ? name : "ability/" + name;
}

}  // namespace

// Gathers the trail names of a loadout and hands them to the particle system in one call. Empty
// slots and abilities without a trail are skipped, so the list may be empty.
void PPlayer::ReadTrailsAhead(const FighterBase& loadout) {
  std::vector<std::string> trails;
  for (const Ref<Ability>& ability : loadout.getAbilities()) {
    if (!ability) continue;
    if (std::string name = TrailNameOf(*ability); !name.empty()) trails.push_back(std::move(name));
  }
  MParticle::ReadAhead(trails);
}

// Must run before RenderPipeline or Update, since both dereference the fighter and the tournament.
// The properties keep their old values until one of those runs, while code that reads the fighter
// directly, such as Reach, sees the new one at once.
PPlayer& PPlayer::SetSharedData(Ref<FighterBase> loadout, Ref<Tournament> boutTournament) {
  fighter = std::move(loadout);
  tournament = std::move(boutTournament);
  return *this;
}

// The order matters: CreateBody needs the starting position and direction from the properties, the
// figure needs the body as its parent, and the trails in CreateParticles are bound through the
// figure.
void PPlayer::RenderPipeline() {
  properties = PlayerProperties(*fighter, *tournament, true);
  CreateBody();

  player = New<PFighter>();
  player->SetSharedData(fighter).Render().ReloadFighter();
  player->SetPosition(0, 0).SetParent(mRigidBody).SetLayer(1).AddBoundingBoxes();

  // The side of the effect follows the direction the fighter faces. Both hit effects are made here
  // and kept by Update, which renews just the trails.
  const std::string hitEffect = properties.Direction == 1 ? "Got_Hit_L" : "Got_Hit_R";
  particleGotHitHead = MParticle::Create(root, hitEffect, true, false, 0, 0);
  particleGotHitBody = MParticle::Create(root, hitEffect, true, false, 5, 0);
  player->BindParticleToHead(particleGotHitHead).BindParticleToBody(particleGotHitBody);

  reveal = RevealProperties(properties);
  CreateParticles();
}

// Places the body at its starting position, mirrors it for Direction -1, then shrinks the collider
// that the factory made.
void PPlayer::CreateBody() {
  const Vec2 start = properties.StartingPosition;
  mRigidBody = MFactory::CreateMRigidBody(root, "playerBodyContainer", start.x, start.y, kBodyScale);
  if (properties.Direction == -1) mRigidBody->FlipX();

  mBoxCollider = MFactory::CreateMBoxCollider(mRigidBody, false, kBodyBox, 0, 0, 1);
  // Offset and size are both read before either is written, so the division starts from the
  // factory's values. A box 126.7 wide and 100 high ends up 10 by 10.
  const Vec2 offset = mBoxCollider->GetBoxCollider().offset;
  const Vec2 size = mBoxCollider->GetBoxCollider().size;
  mBoxCollider->SetColliderOffset(offset.x / 22.39f, offset.y / 10).SetColliderSize(size.x / 12.67f, size.y / 10);
}

// Readies an existing fighter for another fight without rebuilding his body. The properties go
// first because the reveal state and the trails are derived from them. The position is left alone;
// ResetPosition sets it.
PPlayer& PPlayer::Update() {
  properties.Update(*fighter, *tournament);
  reveal.Update(properties);
  // A challenge counts from 0 in every fight.
  ResetHitsWith();
  player->SetSharedData(fighter).ReloadFighter();
  return UpdateParticles();
}

// Gives null for an ability without a trail, which the slots accept as "nothing to play". The
// ability itself must not be null.
Ref<MParticle> PPlayer::CreateTrail(const Ref<Ability>& ability) {
  const std::string name = TrailNameOf(*ability);
  if (name.empty()) return nullptr;
  const Ref<MParticle> trail = MParticle::Create(root, name, true, false, 0, 0);
  BindParticle(trail, ability->getBoneFollow());
  return trail;
}

// Overwrites the slots without destroying what they held, so it belongs to the first build.
// UpdateParticles is the one that replaces trails.
PPlayer& PPlayer::CreateParticles() {
  for (std::size_t slot = 0; slot < FighterBase::kSlots; ++slot) {
    properties.ActiveParticles[slot] = CreateTrail(properties.ActiveAbilities.at(slot));
  }
  return *this;
}

// Reuses a slot's trail when its name still fits the ability, and otherwise destroys it and makes
// a new one. If the new ability has no trail, the names differ and the slot ends up null.
PPlayer& PPlayer::UpdateParticles() {
  for (std::size_t slot = 0; slot < FighterBase::kSlots; ++slot) {
    const Ref<Ability>& ability = properties.ActiveAbilities.at(slot);
    Ref<MParticle>& trail = properties.ActiveParticles[slot];
    if (trail && trail->Name() == TrailNameOf(*ability)) {
      // Two abilities can share a trail but follow different bones, so a kept trail is bound
      // again.
      BindParticle(trail, ability->getBoneFollow());
      continue;
    }
    if (trail) trail->DestroySafe();
    trail = CreateTrail(ability);
  }
  return *this;
}

// A bone name other than these four leaves the particle unbound. The figure must exist by now.
PPlayer& PPlayer::BindParticle(const Ref<MParticle>& mParticle, const std::string& boneFollow) {
  if (boneFollow == "L_Fist") player->BindParticleToLFist(mParticle);
  if (boneFollow == "R_Fist") player->BindParticleToRFist(mParticle);
  if (boneFollow == "L_Foot") player->BindParticleToLFoot(mParticle);
  if (boneFollow == "R_Foot") player->BindParticleToRFoot(mParticle);
  return *this;
}

// Uses the starting position from the last RenderPipeline or Update, so after a change of
// tournament it has to follow Update.
PPlayer& PPlayer::ResetPosition() {
  return UpdatePosition(properties.StartingPosition.x, properties.StartingPosition.y);
}

PPlayer& PPlayer::UpdatePosition(float x, float y) {
  mRigidBody->SetPosition(x, y);
  return *this;
}

PPlayer& PPlayer::HidePlayer() {
  mRigidBody->Disable();
  return *this;
}

PPlayer& PPlayer::ShowPlayer() {
  mRigidBody->Enable();
  return *this;
}

PPlayer& PPlayer::SetLayerAfterRound(int layer) {
  player->SetLayer(layer);
  return *this;
}

// Call it after RenderPipeline, since it uses the body and the reveal state. The range indicator,
// the knob and the next ability may be null, but the camera handle is dereferenced. Much of the
// class goes through uiElements untested, so this has to come before any move.
PPlayer& PPlayer::BindUIElements(const Ref<PFightTimer>& timer, const Ref<PScore>& score, const Ref<PMinimap>& minimap,
                                 const Ref<PRangeIndicator>& rangeIndicator, const Ref<PAbilityQue>& abQue,
                                 const Ref<PRangeKnob>& rangeKnob, host::Handle<FightCamera> fightCamera,
                                 const Ref<PControls>& controls, const Ref<PFightNextAbility>& nextAbility) {
  uiElements = New<PlayerUIElements>(timer, score, minimap, rangeIndicator, abQue, rangeKnob, *fightCamera, controls,
                                     nextAbility);
  if (rangeIndicator) {
    rangeIndicator->Root()->SetParent(mRigidBody);
    rangeIndicator->Setup();
  }
  if (rangeKnob) {
    rangeKnob->Root()->SetParent(mRigidBody);
    rangeKnob->Setup();
  }
  if (nextAbility) nextAbility->SetSharedData(reveal.CurrentAbility).Update().BindToPlayer(mRigidBody).AnimateHide();
  return *this;
}

PPlayer& PPlayer::UnbindUINextAbility() {
  uiElements->UnbindNextAbility();
  return *this;
}

PPlayer& PPlayer::SetFightUI(const Ref<PFightUI>& hud) {
  fightUI = hud;
  return *this;
}

PPlayer& PPlayer::SetAdditionalUI(const Ref<APAdditionalFightUI>& panel) {
  additionalFightUI = panel;
  return *this;
}

// The panel is touched only in a challenge, so SetAdditionalUI must have supplied one by then.
PPlayer& PPlayer::UpdateAdditionUI() {
  if (reveal.IsChallengeUI) additionalFightUI->Update();
  return *this;
}

// A null argument leaves the present effects in place. The boosted dashes and the control hints
// use playerVFX without a test, so a real one has to be set before them.
PPlayer& PPlayer::EnableVfx(const Ref<PPlayerVFX>& effects) {
  if (!effects) return *this;
  playerVFX = effects;
  playerVFX->Root()->SetParent(mRigidBody);
  playerVFX->Setup();
  return *this;
}

// Has to come before the first forward request, because AutoForwardDecision asks the resolver
// first.
PPlayer& PPlayer::InitConflictResolver(Opponent opponent) {
  conflictReslover = New<ConflictResolver>(*this, opponent);
  return *this;
}

// Keeps the resolver and gives it another opponent, so InitConflictResolver must have run.
PPlayer& PPlayer::UpdateConflictResolver(Opponent opponent) {
  conflictReslover->SetOpponent(opponent);
  return *this;
}

PPlayer& PPlayer::AddCollisionControllers(Opponent opponent) {
  player->AddCollisionControllers(*this, opponent);
  return *this;
}

PPlayer& PPlayer::UpdateCollisionControllers(Opponent opponent) {
  player->UpdateCollisionControllers(*this, opponent);
  return *this;
}
