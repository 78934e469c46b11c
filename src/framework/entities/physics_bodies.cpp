/*
 * Gives wrappers their body and collider operations through two templates that take the wrapper as
 * a parameter, so that each setter returns the full wrapper type and calls can be chained. A
 * character container inherits both templates, with the body and the box found on one node. The
 * template bodies live here and not in the header, so they exist only for the wrappers
 * instantiated below.
 */
#include "framework/entities/physics_bodies.h"

#include <cmath>

#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"

template <class Wrapper>
WithRigidBody<Wrapper>::WithRigidBody(host::Node& node) : rigidBody(node.Require<host::RigidBody>()) {}

// The y velocity stays as it is, so a fall or a jump goes on undisturbed.
template <class Wrapper>
Wrapper& WithRigidBody<Wrapper>::SetVelocity(float x) {
  rigidBody->velocity.x = x;
  return static_cast<Wrapper&>(*this);
}

// Starts from the current velocity, not from a stored one, so repeated calls approach the end in
// shrinking steps. From 4 towards 10 with a time of 0.25 gives 5.5, and the next call 6.625.
template <class Wrapper>
Wrapper& WithRigidBody<Wrapper>::LerpVelocity(float end, float time) {
  return SetVelocity(Lerp(GetVelocityX(), end, time));
}

template <class Wrapper>
WithBoxCollider<Wrapper>::WithBoxCollider(host::Node& node) : boxCollider(node.Require<host::BoxCollider>()) {}

template <class Wrapper>
Wrapper& WithBoxCollider<Wrapper>::SetColliderOffset(float x, float y) {
  boxCollider->offset = {x, y};
  return Own();
}

template <class Wrapper>
Wrapper& WithBoxCollider<Wrapper>::SetColliderSize(float x, float y) {
  boxCollider->size = {x, y};
  return Own();
}

// Works from the current offset, so a second call restores the first side: 0.3 becomes -0.3 and
// then 0.3 again.
template <class Wrapper>
Wrapper& WithBoxCollider<Wrapper>::FlipCollider() {
  return SetColliderOffset(-boxCollider->offset.x, boxCollider->offset.y);
}

template <class Wrapper>
Wrapper& WithBoxCollider<Wrapper>::DisableCollider() {
  boxCollider->SetEnabled(false);
  return Own();
}

template <class Wrapper>
Wrapper& WithBoxCollider<Wrapper>::EnableCollider() {
  boxCollider->SetEnabled(true);
  return Own();
}

template <class Wrapper>
Wrapper& WithBoxCollider<Wrapper>::BecomeTrigger() {
  boxCollider->isTrigger = true;
  return Own();
}

// Height is ignored and the result is never negative: nodes at x -2 and 3.5 are 5.5 apart.
template <class Wrapper>
float WithBoxCollider<Wrapper>::DistanceToAnother(const host::Node& other) const {
  return std::abs(other.WorldPosition().x - boxCollider->GetNode().WorldPosition().x);
}

template <class Wrapper>
Wrapper& WithBoxCollider<Wrapper>::Own() {
  return static_cast<Wrapper&>(*this);
}

// A new wrapper that uses one of these templates needs its own line here, or linking fails.
template class WithRigidBody<MRigidBody>;
template class WithRigidBody<MCharacterContainer>;
template class WithBoxCollider<MBoxCollider>;
template class WithBoxCollider<MCharacterContainer>;

MRigidBody::MRigidBody(const Ref<MEntity>& parent) : MEntityOf(MKey::mRigidBody, parent), WithRigidBody(GetNode()) {}

MBoxCollider::MBoxCollider(const Ref<MEntity>& parent)
    : MEntityOf(MKey::mBoxCollider, parent), WithBoxCollider(GetNode()) {}

// MEntityOf is the first base, so the node exists by the time the other two look for their
// components on it.
MCharacterContainer::MCharacterContainer(const Ref<MEntity>& parent)
    : MEntityOf(MKey::mCharacterCont, parent), WithRigidBody(GetNode()), WithBoxCollider(GetNode()) {}

MCharacterContainer& MCharacterContainer::DistanceToAnother(const Ref<MEntity>& container, float& saveTo) {
  return DistanceToAnother(container->GetNode(), saveTo);
}

// The qualified call is needed because the overloads of this class hide the inherited ones of the
// same name.
MCharacterContainer& MCharacterContainer::DistanceToAnother(const host::Node& other, float& saveTo) {
  saveTo = WithBoxCollider::DistanceToAnother(other);
  return *this;
}
