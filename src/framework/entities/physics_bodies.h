// The wrappers of what moves a fighter and what he bumps into.
#pragma once

#include "framework/entities/entity.h"
#include "host/physics/body.h"

/// The operations of a wrapper whose node has a rigid body. Only the velocity along x is ever set.
template <class Wrapper>
class WithRigidBody {
 public:
  Wrapper& SetVelocity(float x);
  /// Moves the velocity the fraction `time` of the way to `end`.
  Wrapper& LerpVelocity(float end, float time);
  float GetVelocityX() const { return rigidBody->velocity.x; }
  host::RigidBody& GetRigidBody() const { return *rigidBody; }

 protected:
  explicit WithRigidBody(host::Node& node);

 private:
  host::Handle<host::RigidBody> rigidBody;
};

/// The operations of a wrapper whose node has a box collider.
template <class Wrapper>
class WithBoxCollider {
 public:
  Wrapper& SetColliderOffset(float x, float y);
  Wrapper& SetColliderSize(float x, float y);
  /// Mirrors the offset.
  Wrapper& FlipCollider();
  Wrapper& DisableCollider();
  Wrapper& EnableCollider();
  /// From then on it reports overlaps and pushes nothing.
  Wrapper& BecomeTrigger();
  host::BoxCollider& GetBoxCollider() const { return *boxCollider; }

  /// Along the world's x, between the nodes.
  float DistanceToAnother(const Ref<MEntity>& container) const { return DistanceToAnother(container->GetNode()); }
  float DistanceToAnother(const host::Node& other) const;

 protected:
  explicit WithBoxCollider(host::Node& node);

 private:
  Wrapper& Own();

  host::Handle<host::BoxCollider> boxCollider;
};

class MRigidBody final : public MEntityOf<MRigidBody>, public WithRigidBody<MRigidBody> {
 public:
  explicit MRigidBody(const Ref<MEntity>& parent);
};

class MBoxCollider final : public MEntityOf<MBoxCollider>, public WithBoxCollider<MBoxCollider> {
 public:
  explicit MBoxCollider(const Ref<MEntity>& parent);
};

/// A body and its box on one node.
class MCharacterContainer final : public MEntityOf<MCharacterContainer>,
                                  public WithRigidBody<MCharacterContainer>,
                                  public WithBoxCollider<MCharacterContainer> {
 public:
  explicit MCharacterContainer(const Ref<MEntity>& parent);

  MCharacterContainer& DistanceToAnother(const Ref<MEntity>& container, float& saveTo);
  MCharacterContainer& DistanceToAnother(const host::Node& other, float& saveTo);
};
