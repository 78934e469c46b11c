// Components that act over time.
#pragma once

#include <cstdint>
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

  /// The callbacks of a frame, each of which the scene calls in a pass of its own.
  enum Pass : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kAnimate = 4, kLateUpdate = 8 };

 protected:
  /// Once, before the first of the calls below. Those below that a class leaves as they are here note that it has
  /// none, and the scene then calls them no more; so an override must not call them.
  virtual void Start() {}
  virtual void FixedUpdate() { lacks |= kFixedUpdate; }
  virtual void Update() { lacks |= kUpdate; }
  /// After the routines of the frame; this is when clips move.
  virtual void Animate() { lacks |= kAnimate; }
  virtual void LateUpdate() { lacks |= kLateUpdate; }
  /// When a collider on its node begins a trigger contact with one on the other node.
  virtual void OnTriggerEnter(Node& /*other*/) {}

  /// Tells the scene that the pass's callback has nothing to do until `Wake`, so that a frame need not visit it, as
  /// most clip players of the menus wait for their next play.
  void Rest(Pass pass);
  void Wake(Pass pass);

 private:
  friend class Scene;
  friend class Physics;
  friend class BehaviourPass;

  void Attached() final;
  void NodeDeactivated() final { StopAllRoutines(); }
  void RunningChanged() final;

  std::vector<Routine> routines;
  /// Its place in the order of creation, from 1.
  std::uint64_t order = 0;
  bool started = false;
  /// The passes whose callback its class does not have, as far as they have been called.
  std::uint8_t lacks = 0;
  /// The passes whose list holds it.
  std::uint8_t listed = 0;
  /// The passes whose callback it has nothing for, as it said (`Rest`).
  std::uint8_t resting = 0;
};

}  // namespace host
