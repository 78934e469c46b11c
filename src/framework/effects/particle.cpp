/*
 * Loads a particle template, spawns a hidden copy of it under an owner and plays it by showing or
 * hiding that copy. Create runs these steps in the order they need: load, spawn, place, then show.
 * The priority given at construction gates the calls, so an inert particle can be used in the same
 * chains without having a template or a copy. Delayed stops and destruction run as coroutines,
 * which look at the particle's state only after their wait.
 */
#include "framework/effects/particle.h"

#include "framework/effects/animations.h"
#include "framework/events/coroutine.h"
#include "host/assets/sprite.h"
#include "host/particles/particle_effect.h"
#include "host/particles/particle_system.h"
#include "host/scene/node.h"

Ref<MParticle> MParticle::Create(const Ref<MEntity>& root, const std::string& prefabName, bool isHighPriority,
                                 bool playAtSpawn, float x, float y) {
  const auto particle = New<MParticle>(root, isHighPriority);
  // An inert particle is still a real object, so callers can chain on it. Its name stays empty.
  if (!isHighPriority) return particle;
  particle->LoadParticle(prefabName).Spawn().SetPosition(x, y, 0);
  particle->name = prefabName;
  // Comes after the placing, so the copy is never shown away from its position.
  if (playAtSpawn) particle->Play();
  return particle;
}

void MParticle::ReadAhead(std::initializer_list<const char*> prefabNames) {
  ReadAhead(std::vector<std::string>(prefabNames.begin(), prefabNames.end()));
}

void MParticle::ReadAhead(const std::vector<std::string>& prefabNames) {
  std::vector<std::string> paths;
  for (const std::string& name : prefabNames) paths.push_back("particles/" + name);
  host::ParticleEffect::ReadAhead(paths);
}

MParticle& MParticle::LoadParticle(const std::string& path) {
  if (!isHighPriority) return *this;
  particleObj = host::ParticleEffect::Load("particles/" + path);
  if (!particleObj) throw std::runtime_error("Particle at path: particles/" + path + " doesn't exist!");
  return *this;
}

// Needs LoadParticle first, since the copy is made from the template. The copy's entity and its
// particle system are kept separately: showing, placing and scaling go to the entity, looping and
// sorting order to the system.
MParticle& MParticle::Spawn() {
  if (!isHighPriority) return *this;
  if (!mEntity) throw AbsentObjectError("The owner of a particle has no node");
  host::Node& copy = particleObj->Spawn(&mEntity->GetNode());
  particleSystem = copy.Require<host::ParticleSystem>();
  particleObjOnScene = New<MEntity>(copy);
  particleObjOnScene->KeepAlive(*this);
  return *this;
}

MParticle& MParticle::Preload() {
  // Only the template is needed, so this works before Spawn. An inert particle has none and
  // returns here.
  if (!particleObj) return *this;
  for (const host::Emitter& emitter : particleObj->emitters) {
    for (const Ref<host::Sprite>& sprite : emitter.sprites) sprite->Preload();
  }
  return *this;
}

std::vector<Ref<const host::Texture>> MParticle::Pictures() const {
  std::vector<Ref<const host::Texture>> pictures;
  if (!particleObj) return pictures;
  for (const host::Emitter& emitter : particleObj->emitters)
    pictures.insert(pictures.end(), emitter.sprites.begin(), emitter.sprites.end());
  return pictures;
}

MParticle& MParticle::Play() {
  // A disabled particle returns before Spawned, so it does not throw even if it has no copy.
  if (isHighPriority && !disabled) Spawned().Enable();
  return *this;
}

// The delayed stop is started even if Play was held back. Earlier delays go on as well: after
// Play(2), a Play(5) one second later is still hidden at second 2 by the first delay.
MParticle& MParticle::Play(float stopAfter) { return Play().StopDelay(stopAfter); }

MParticle& MParticle::Stop() {
  if (isHighPriority) Spawned().Disable();
  return *this;
}

MParticle& MParticle::StopDelay(float seconds) {
  if (isHighPriority) MCoroutine::Instance().Init(iStop(seconds));
  return *this;
}

MParticle& MParticle::Loop(bool loop) {
  if (isHighPriority) particleSystem->SetLoop(loop);
  return *this;
}

MParticle& MParticle::SetSortingOrder(int order) {
  if (isHighPriority) particleSystem->SetOrder(order);
  return *this;
}

MParticle& MParticle::Disable() {
  // Only later calls of Play are held back; a copy that is showing stays visible until Stop.
  if (isHighPriority) disabled = true;
  return *this;
}

MParticle& MParticle::Enable() {
  disabled = false;
  return *this;
}

MParticle& MParticle::SetPosition(float x, float y, float z) {
  if (isHighPriority) Spawned().SetPosition(x, y, z);
  return *this;
}

MParticle& MParticle::SetPosition(Vec2 position, float /*z*/) { return SetPosition(position.x, position.y, 0); }

MParticle& MParticle::SetScale(float x, float y) {
  if (isHighPriority) Spawned().SetScale(x, y);
  return *this;
}

Ref<MAnimations> MParticle::Animations() {
  // The result can be empty, so a caller that may hold an inert particle has to test it before
  // chaining.
  if (!isHighPriority) return nullptr;
  return Spawned().EnableAnimations().Animations();
}

MParticle& MParticle::SetRootPosition(float x, float y) {
  if (isHighPriority) mEntity->SetPosition(x, y);
  return *this;
}

MParticle& MParticle::SetName(std::string ownerName) {
  if (isHighPriority) mEntity->SetName(std::move(ownerName));
  return *this;
}

MParticle& MParticle::ChangeOwner(const Ref<MEntity>& owner) {
  // Only the copy moves. mEntity still names the first owner, so SetRootPosition, SetName and
  // DestroyInstant go on acting on that one.
  if (isHighPriority) Spawned().SetParent(owner);
  return *this;
}

Ref<MParticle> MParticle::DestroySafe() {
  if (!isHighPriority) return nullptr;
  // A copy that was never spawned or is already gone is skipped, so a repeated call does nothing
  // more.
  if (particleObjOnScene) particleObjOnScene->Destroy();
  return *this;
}

MParticle& MParticle::DestroyInstant() {
  if (isHighPriority) mEntity->Destroy();
  return *this;
}

MParticle& MParticle::Destroy(float seconds) {
  if (isHighPriority) MCoroutine::Instance().Init(iDestroy(seconds));
  return *this;
}

// One check for the calls that need the copy: it throws both before Spawn and after the copy has
// been destroyed.
MEntity& MParticle::Spawned() const {
  if (!particleObjOnScene) throw AbsentObjectError("Particle is not Spawned!");
  return *particleObjOnScene;
}

Routine MParticle::iStop(float seconds) {
  co_await WaitSeconds(seconds);
  // The copy may have been destroyed during the wait, and Stop would then throw from Spawned.
  if (particleObjOnScene) Stop();
}

Routine MParticle::iDestroy(float seconds) {
  co_await WaitSeconds(seconds);
  DestroyInstant();
}
