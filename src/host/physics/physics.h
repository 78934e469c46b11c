// The physics step.
#pragma once

#include <span>
#include <vector>

#include "host/core/one_at_a_time.h"
#include "host/physics/body.h"

namespace host {

/// A collider as it stands in the world, within a step.
struct ColliderShape {
  Collider* collider = nullptr;
  /// Null for a collider that no body carries, which nothing can push.
  RigidBody* body = nullptr;
  std::vector<Vec2> corners;
  Rect bounds;
};

/// The shapes of a step's colliders. They are kept from step to step, so that their corners need no new memory.
struct ColliderShapes {
  std::vector<ColliderShape> kept;
  std::size_t count = 0;

  std::span<const ColliderShape> Used() const { return {kept.data(), count}; }
};

class Physics final : public OneAtATime<Physics> {
 public:
  void Add(RigidBody& body) { bodies.Add(body); }
  void Add(Collider& collider) { colliders.Add(collider); }

  /// Moves the bodies, parts solid colliders that ran into each other, and reports the trigger contacts that began,
  /// in the order their colliders were made.
  void Step(float seconds);

 private:
  struct Contact {
    Handle<Collider> first;
    Handle<Collider> second;
    int appearances;

    bool operator==(const Contact&) const = default;
  };

  void ReportNewContacts();
  static void Notify(const Handle<Collider>& own, const Handle<Collider>& other);

  HandleList<RigidBody> bodies;
  HandleList<Collider> colliders;
  std::vector<Contact> contacts;
  std::vector<Contact> formerContacts;
  /// The solids before the bodies move, every collider after, and the two of a pair being parted.
  ColliderShapes solidsBefore;
  ColliderShapes shapes;
  ColliderShape low;
  ColliderShape high;
};

}  // namespace host
