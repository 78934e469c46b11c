/*
 * Moves bodies by their velocity, parts the solid colliders that ran into each other, and tells
 * behaviours of new trigger contacts. `Step` records the solids before anything moves, since
 * `KeepApart` decides from those old places on which side each belongs. Contacts are looked for
 * last, on fresh shapes, so they reflect the places after parting. `Physics` holds the shape
 * buffers and refills them in each step, so a span of them is good only until the next refill.
 */
#include "host/physics/physics.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <typeinfo>

#include "host/core/log.h"
#include "host/scene/behaviour.h"
#include "host/scene/node.h"

namespace host {
namespace {

using Shape = ColliderShape;

/// The nearest body on the node or above it, looked for in every step for every collider: the class is final, so its
/// identity tells it apart much faster than a cast.
RigidBody* BodyAbove(const Node& node) {
  // The nearest body ends the search even if it is disabled; `ShapeOf` then treats the collider as
  // having none, without looking further up.
  for (const Node* each = &node; each; each = each->Parent()) {
    for (const Ref<Component>& component : each->Components()) {
      if (&typeid(*component) == &typeid(RigidBody)) return static_cast<RigidBody*>(&*component);
    }
  }
  return nullptr;
}

/// Makes `shape` that of the collider, reusing its corners' memory.
void ShapeOf(Collider& collider, Shape& shape) {
  const Node& node = collider.GetNode();
  RigidBody* body = BodyAbove(node);
  shape.collider = &collider;
  shape.body = body && body->IsEnabled() ? body : nullptr;
  collider.Outline(shape.corners);
  // Inside out, so that the first corner sets both ends. A shape without corners stays so, and its
  // gap to a finite rectangle is infinite.
  shape.bounds = {Vec2(INFINITY), Vec2(-INFINITY)};
  const glm::mat4& toWorld = node.WorldMatrix();
  for (Vec2& corner : shape.corners) {
    corner = toWorld * glm::vec4(corner, 0, 1);
    shape.bounds = {glm::min(shape.bounds.min, corner), glm::max(shape.bounds.max, corner)};
  }
}

// Only the count is reset: the old entries stay in `kept` and are overwritten, which saves their
// corners' memory.
void ActiveShapes(HandleList<Collider>& colliders, bool withTriggers, ColliderShapes& shapes) {
  shapes.count = 0;
  colliders.ForEach([&](Collider& collider) {
    if (!collider.IsActiveAndEnabled() || (!withTriggers && collider.isTrigger)) return;
    if (shapes.count == shapes.kept.size()) shapes.kept.emplace_back();
    ShapeOf(collider, shapes.kept[shapes.count++]);
  });
}

/// Visits the pairs that can meet: not two colliders of one body, nor two that have none.
template <class Visitor>
void ForEachPair(std::span<const Shape> shapes, Visitor&& visit) {
  for (auto first = shapes.begin(); first != shapes.end(); ++first) {
    for (auto second = first + 1; second != shapes.end(); ++second) {
      // Two colliders without a body both hold null here, so they count as equal and are passed
      // over.
      if (first->body != second->body) visit(*first, *second);
    }
  }
}

/// The room between two rectangles along each axis; negative where they overlap.
Vec2 Gap(const Rect& a, const Rect& b) { return glm::max(a.min - b.max, b.min - a.max); }

// The axis need not have length 1: both shapes are measured along the same one, and their ranges
// are only compared.
std::pair<float, float> Shadow(const Shape& shape, Vec2 axis) {
  std::pair<float, float> range{INFINITY, -INFINITY};
  for (const Vec2 corner : shape.corners) {
    const float along = glm::dot(corner, axis);
    range = {std::min(range.first, along), std::max(range.second, along)};
  }
  return range;
}

// Two convex shapes are apart if a line along an edge of either one parts them, so `Overlap` asks
// this both ways round. Shapes that just touch are not apart.
bool HasSeparatingEdge(const Shape& shape, const Shape& other) {
  for (std::size_t i = 0; i < shape.corners.size(); ++i) {
    const Vec2 edge = shape.corners[(i + 1) % shape.corners.size()] - shape.corners[i];
    const auto [low, high] = Shadow(shape, {-edge.y, edge.x});
    const auto [otherLow, otherHigh] = Shadow(other, {-edge.y, edge.x});
    if (high < otherLow || otherHigh < low) return true;
  }
  return false;
}

bool Overlap(const Shape& a, const Shape& b) {
  const Vec2 gap = Gap(a.bounds, b.bounds);
  // The bounds are compared first because that is far cheaper than trying the edges.
  return gap.x <= 0 && gap.y <= 0 && !HasSeparatingEdge(a, b) && !HasSeparatingEdge(b, a);
}

void Move(RigidBody& body, Vec2 distance) {
  if (distance != Vec2(0)) body.GetNode().SetWorldPosition(body.GetNode().WorldPosition() + Vec3(distance, 0));
}

/// Parts two solids on the sides they had before the step, so that no speed takes one through the other. `low` and
/// `high` are room for their shapes now.
void KeepApart(const Shape& firstBefore, const Shape& secondBefore, Shape& low, Shape& high) {
  // The axis with the more room before the step is the one they met along: with gaps of -1 and 0.5
  // it is the second.
  const Vec2 gapBefore = Gap(firstBefore.bounds, secondBefore.bounds);
  const int axis = gapBefore.x >= gapBefore.y ? 0 : 1;
  const bool inOrder = firstBefore.bounds.Center()[axis] <= secondBefore.bounds.Center()[axis];
  // Taken anew, since the bodies have moved and earlier pairs of this step may have pushed them
  // again.
  ShapeOf(*(inOrder ? firstBefore : secondBefore).collider, low);
  ShapeOf(*(inOrder ? secondBefore : firstBefore).collider, high);

  // Measured in the old order, so it also holds after one has passed right through: low now at 4
  // to 5 and high at 0 to 1 give a depth of 5, which puts them back in order.
  const float depth = low.bounds.max[axis] - high.bounds.min[axis];
  if (depth <= 0 || Gap(low.bounds, high.bounds)[1 - axis] >= 0) return;

  // At least one has a body, as `ForEachPair` skips pairs without any. With both, each takes half
  // of the push.
  const bool bothMove = low.body && high.body;
  Vec2 push(0);
  push[axis] = bothMove ? depth / 2 : depth;
  if (low.body) Move(*low.body, -push);
  if (high.body) Move(*high.body, push);

  const float lowSpeed = low.body ? low.body->velocity[axis] : 0;
  const float highSpeed = high.body ? high.body->velocity[axis] : 0;
  // They already draw apart or keep pace, so their speeds stay.
  if (lowSpeed <= highSpeed) return;
  for (RigidBody* body : {low.body, high.body}) {
    // Speeds of 4 and -2 both become 1, the mean for equal masses; against a collider without a
    // body the speed becomes 0. The speed along the other axis is kept, so a body can slide.
    if (body) body->velocity[axis] = bothMove ? (lowSpeed + highSpeed) / 2 : 0;
  }
}

}  // namespace

void Physics::Step(float seconds) {
  ActiveShapes(colliders, false, solidsBefore);
  bodies.ForEach([&](RigidBody& body) {
    if (body.IsActiveAndEnabled()) Move(body, body.velocity * seconds);
  });
  ForEachPair(solidsBefore.Used(),
              [&](const Shape& first, const Shape& second) { KeepApart(first, second, low, high); });
  ReportNewContacts();
}

void Physics::ReportNewContacts() {
  // Swapped rather than copied, so both lists keep their memory.
  std::swap(contacts, formerContacts);
  contacts.clear();
  ActiveShapes(colliders, true, shapes);
  ForEachPair(shapes.Used(), [&](const Shape& a, const Shape& b) {
    if ((a.collider->isTrigger || b.collider->isTrigger) && Overlap(a, b)) {
      // Switching either collider off and on raises the sum, so the contact no longer equals the
      // former one and is reported again.
      contacts.push_back({a.collider, b.collider, a.collider->Appearances() + b.collider->Appearances()});
    }
  });
  // The handlers run only after all pairs are compared, so what they move or switch cannot alter
  // this step's list.
  for (const Contact& contact : contacts) {
    if (std::ranges::find(formerContacts, contact) != formerContacts.end()) continue;
    Notify(contact.first, contact.second);
    Notify(contact.second, contact.first);
  }
}

void Physics::Notify(const Handle<Collider>& own, const Handle<Collider>& other) {
  const Node& node = own->GetNode();
  // By index, with the size read again each time, because a handler may add or remove components
  // of this node.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    const Ref<Behaviour> behaviour = node.Components()[i].As<Behaviour>();
    if (behaviour && behaviour->IsActiveAndEnabled()) {
      Guarded("Contact", [&] { behaviour->OnTriggerEnter(other->GetNode()); });
    }
  }
}

}  // namespace host
