// Components that act over time.
#pragma once

#include <vector>

#include "host/scene/component.h"
#include "host/scene/routine.h"

namespace host {

/// A component that is called every frame while it is active and enabled, in the order of creation, and that owns
/// routines. Its routines go on while it is disabled, and end for good when its node is deactivated.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}

  /// Runs the routine up to its first wait and returns it as its own handle. On an inactive node nothing runs.
  Routine StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  /// Once, before the first of the calls below.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  /// After the routines of the frame; this is when clips move.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  /// When a collider on its node begins a trigger contact with one on the other node.
  virtual void OnTriggerEnter(Node& /*other*/) {}

 private:
  friend class Scene;
  friend class Physics;

  void Attached() final;
  void NodeDeactivated() final { StopAllRoutines(); }

  std::vector<Routine> routines;
  bool started = false;
};

}  // namespace host
