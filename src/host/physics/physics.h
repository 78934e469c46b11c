// The physics step.
#pragma once

#include <vector>

#include "host/core/one_at_a_time.h"
#include "host/physics/body.h"

namespace host {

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
};

}  // namespace host
