/*
 * Registers bodies and colliders with the current `Physics` as they are created, and outlines a
 * box.
 */
#include "host/physics/body.h"

#include "host/physics/physics.h"
#include "host/scene/node.h"

namespace host {

void RigidBody::OnCreate() {
  Physics::Current().Add(*this);
  GetNode().SmoothFixedMotion();
}

void Collider::OnCreate() { Physics::Current().Add(*this); }

void BoxCollider::Outline(std::vector<Vec2>& corners) const {
  const Vec2 low = offset - size / 2.f;
  const Vec2 high = offset + size / 2.f;
  // Around the box in order, because physics takes neighbouring corners for edges.
  corners.assign({low, {high.x, low.y}, high, {low.x, high.y}});
}

}  // namespace host
