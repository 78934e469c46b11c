// Bodies and colliders. There is no gravity, drag or rotation, and every body has the same mass.
#pragma once

#include <vector>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

/// Moves its node each physics step, and carries the colliders on and under it. Setting the node's position teleports.
class RigidBody final : public Component {
 public:
  /// World units a second.
  Vec2 velocity{0};

 private:
  void OnCreate() override;
};

/// A convex shape that follows its node's transform, mirrored by a negative scale.
class Collider : public Component {
 public:
  /// Puts the corners in the node's space into `corners`, in place of what it held, so that one vector serves step
  /// after step.
  virtual void Outline(std::vector<Vec2>& corners) const = 0;

  /// Grows each time it is switched on, so that a collider that comes back begins its contacts anew.
  int Appearances() const { return appearances; }

  /// A trigger reports contacts and pushes nothing.
  bool isTrigger = false;

 private:
  void OnCreate() final;
  void OnActivate() final { ++appearances; }

  int appearances = 0;
};

class BoxCollider final : public Collider {
 public:
  void Outline(std::vector<Vec2>& corners) const override;

  Vec2 offset{0};
  Vec2 size{1};
};

class PolygonCollider final : public Collider {
 public:
  void Outline(std::vector<Vec2>& corners) const override { corners.assign(points.begin(), points.end()); }

  std::vector<Vec2> points;
};

}  // namespace host
