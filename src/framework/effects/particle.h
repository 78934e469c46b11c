// One particle effect under an owner.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/entities/entity.h"
#include "framework/views/interfaces.h"
#include "host/assets/texture.h"
#include "host/scene/routine.h"

namespace host {
class ParticleEffect;
class ParticleSystem;
}  // namespace host

/// It runs while it is shown. One that is not of high priority is inert: it loads nothing and ignores every call.
/// Delays are game seconds, and what they were to do is dropped if its node is gone by then.
class MParticle final : public Shared, public IMBoundable {
 public:
  /// Loads "particles/" + `prefabName`, which throws when it is missing, and spawns it.
  static Ref<MParticle> Create(const Ref<MEntity>& root, const std::string& prefabName, bool isHighPriority,
                               bool playAtSpawn, float x, float y);
  /// Has the files of the effects that a scene is to make read on a thread ahead of its building.
  static void ReadAhead(std::initializer_list<const char*> prefabNames);
  static void ReadAhead(const std::vector<std::string>& prefabNames);
  MParticle(Ref<MEntity> mEntity, bool isHighPriority) : mEntity(std::move(mEntity)), isHighPriority(isHighPriority) {}

  /// A `Ref` to it tests as false once its spawned copy is destroyed.
  bool IsAbsent() const override { return !particleObjOnScene.IsEmpty() && !particleObjOnScene; }
  const std::string& Name() const { return name; }

  MParticle& LoadParticle(const std::string& path);
  /// Makes the copy under the owner, hidden.
  MParticle& Spawn();
  /// Has its pictures decoded with the next frame, so that its first showing does not stall one.
  MParticle& Preload();
  /// The pictures that it draws, which `Preload` asks for.
  std::vector<Ref<const host::Texture>> Pictures() const;

  MParticle& Play();
  MParticle& Play(float stopAfter);
  MParticle& Stop();
  MParticle& StopDelay(float seconds);
  MParticle& Loop(bool loop);
  /// Sorts the copy among the canvases at this order rather than at the template's.
  MParticle& SetSortingOrder(int order);
  /// While it is disabled, `Play` leaves it hidden.
  MParticle& Disable();
  MParticle& Enable();
  bool IsEnabled() const { return !disabled; }

  MParticle& SetPosition(float x, float y, float z);
  /// The z is not applied: the copy goes to depth 0.
  MParticle& SetPosition(Vec2 position, float z);
  MParticle& SetScale(float x, float y);
  /// The clips of the copy; empty for an inert particle.
  Ref<MAnimations> Animations();

  /// These two act on the owner.
  MParticle& SetRootPosition(float x, float y);
  MParticle& SetName(std::string ownerName);

  /// Moves the copy under another entity.
  MParticle& ChangeOwner(const Ref<MEntity>& owner);
  void ChangeParent(const Ref<MEntity>& parentToBind) override { ChangeOwner(parentToBind); }

  /// These two destroy the copy.
  Ref<MParticle> DestroySafe();
  void Unbind() override { DestroySafe(); }
  /// These two destroy the first owner, with all under it.
  MParticle& DestroyInstant();
  MParticle& Destroy(float seconds);

 private:
  MEntity& Spawned() const;
  Routine iStop(float seconds);
  Routine iDestroy(float seconds);

  Ref<MEntity> mEntity;
  Ref<host::ParticleEffect> particleObj;
  Ref<MEntity> particleObjOnScene;
  host::Handle<host::ParticleSystem> particleSystem;
  bool disabled = false;
  bool isHighPriority;
  std::string name;
};
