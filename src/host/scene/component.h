// What gives a node its abilities.
#pragma once

#include <cstdint>

#include "host/scene/handle.h"

namespace host {

class Node;

/// A part of a node. Copying a node copy-constructs its components, so one that works with other nodes of the copied
/// tree looks them up instead of keeping handles. A failure in a callback is logged and ends only that callback.
class Component : public SceneObject {
 public:
  Component() = default;
  Component(const Component& other) : SceneObject(other), enabled(other.enabled) {}

  /// Throws once the component is destroyed.
  Node& GetNode() const { return *node; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on a node that is active along with all its ancestors.
  bool IsActiveAndEnabled() const { return running; }

  /// Removes the component at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return doomed; }

  /// A byte that the host's parts may keep on a component for what they have worked out about its class; 0 at first
  /// and in a copy.
  std::uint8_t ClassMark() const { return classMark; }
  void SetClassMark(std::uint8_t mark) const { classMark = mark; }

 protected:
  /// Tells its node that something that the host's parts may have noted of it has changed.
  void Changed() const;
  /// The same, for a change that reaches all under its node as well.
  void ChangedBelow() const;
  /// Tells its node that something that it paints from has changed, which lists keep while nothing under a node does.
  void LooksChanged() const;
  /// Tells its node of a change that a copy of it takes but that nothing drawn reads.
  void Edited() const;

  /// When it has been put on its node, active or not.
  virtual void OnCreate() {}
  /// Whenever it starts or stops being active and enabled, also through an ancestor.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnDestroy() {}
  /// When a child of its node is added, removed, moved among its siblings, activated or deactivated.
  virtual void OnChildrenChanged() {}

 private:
  friend class Node;
  friend class Scene;

  /// For `Behaviour`, which leaves the callbacks above to its subclasses.
  virtual void Attached() {}
  virtual void NodeDeactivated() {}
  /// Before the callbacks, whenever `IsActiveAndEnabled` changes.
  virtual void RunningChanged() {}

  void RefreshRunning();

  Handle<Node> node;
  Ref<Component> (*copy)(const Component&) = nullptr;
  bool enabled = true;
  bool running = false;
  bool doomed = false;
  bool tellsOfEveryChange = false;
  mutable std::uint8_t classMark = 0;
};

/// Whether a `T` tells its node of every change of what a copy of it takes, through `Changed`, `ChangedBelow`,
/// `LooksChanged` or `Edited`, so that a copy of its node made ahead can be known to be stale (`Node::CopyAhead`).
/// Said right after each such class, of that class alone, as a class made from it may add state that it does not tell.
template <class T>
inline constexpr bool kTellsOfEveryChange = false;

}  // namespace host
