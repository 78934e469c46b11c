#include "host/physics/body.h"

#include "host/physics/physics.h"
#include "host/scene/node.h"

namespace host {

void RigidBody::OnCreate() {
  Physics::Current().Add(*this);
  GetNode().SmoothFixedMotion();
}

void Collider::OnCreate() { Physics::Current().Add(*this); }

std::vector<Vec2> BoxCollider::Outline() const {
  const Vec2 low = offset - size / 2.f;
  const Vec2 high = offset + size / 2.f;
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

}  // namespace host
