// The tree of nodes, and the phases of a frame that run over it.
#pragma once

#include <span>
#include <vector>

#include "host/core/one_at_a_time.h"
#include "host/scene/behaviour.h"
#include "host/scene/node.h"
#include "host/scene/scheduler.h"

namespace host {

/// The engine calls the phases in the order they stand here.
class Scene final : public OneAtATime<Scene> {
 public:
  Scene();
  ~Scene();

  std::span<const Ref<Node>> TopLevel() const { return root->Children(); }
  /// The node at a path of names from the top level, or null.
  Node* Find(std::string_view path) const { return root->Find(path); }
  int RoutineCount() const { return scheduler.RunningCount(); }

  void FixedUpdate();
  void Update();
  void ResumeRoutines() { scheduler.ResumeDue(); }
  void Animate();
  void LateUpdate();
  void DestroyDoomed();

 private:
  friend class Behaviour;
  friend class Component;
  friend class Node;

  void CallBehaviours(void (Behaviour::*callback)());

  Ref<Node> root;
  Scheduler scheduler;
  HandleList<Behaviour> behaviours;
  HandleList<Node> smoothedNodes;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
};

}  // namespace host
