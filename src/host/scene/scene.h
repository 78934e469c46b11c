// The tree of nodes, and the phases of a frame that run over it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/core/one_at_a_time.h"
#include "host/scene/behaviour.h"
#include "host/scene/node.h"
#include "host/scene/scheduler.h"

namespace host {

/// The behaviours that one pass of the frame calls, in the order of creation: those that are active and enabled, less
/// the started ones whose class lacks the pass and those resting from it. Most behaviours only own routines or wait on
/// hidden pages, and a frame need not visit them all four times.
class BehaviourPass {
 public:
  explicit BehaviourPass(Behaviour::Pass pass) : pass(pass) {}

  /// One that has begun to run, unless it is listed already or lacks the pass.
  void Enlist(Behaviour& behaviour);
  /// One that may have stopped running.
  void Unlisted(const Behaviour& behaviour) { stale |= (behaviour.listed & pass) != 0; }
  /// Calls the callback of those made before the pass began, as it reaches them. What the callbacks enlist meanwhile
  /// takes its place in the order at once, so that one enabled further on is called in this very pass.
  void Call(std::uint64_t madeBefore, void (Behaviour::*callback)());

 private:
  struct Entry {
    std::uint64_t order;
    Handle<Behaviour> behaviour;
  };

  /// Lets go of those that stopped running or lack the pass, and merges in those enlisted since.
  void Refresh();
  bool Drops(Behaviour* behaviour) const;

  Behaviour::Pass pass;
  std::vector<Entry> entries;
  std::vector<Entry> enlisted;
  bool stale = false;
};

/// The engine calls the phases in the order they stand here.
class Scene final : public OneAtATime<Scene> {
 public:
  Scene();
  ~Scene();

  std::span<const Ref<Node>> TopLevel() const { return root->Children(); }
  /// The stamp of the last change anywhere in its tree (`Node::ChangedAt`).
  std::uint64_t ChangedAt() const { return root->ChangedAt(); }
  /// The node at a path of names from the top level, or null.
  Node* Find(std::string_view path) const { return root->Find(path); }
  int RoutineCount() const { return scheduler.RunningCount(); }

  void FixedUpdate();
  void Update();
  void ResumeRoutines() { scheduler.ResumeDue(); }
  void Animate();
  void LateUpdate();
  void DestroyDoomed();
  /// Marks changed the nodes that are drawn apart from where they are, between physics steps (`SmoothFixedMotion`), as
  /// that changes with each frame.
  void MarkSmoothMoves();

 private:
  friend class Behaviour;
  friend class Component;
  friend class Node;

  void Enlist(Behaviour& behaviour);
  void Unlisted(const Behaviour& behaviour);

  Ref<Node> root;
  Scheduler scheduler;
  HandleList<Behaviour> behaviours;
  std::uint64_t behavioursMade = 0;
  std::array<BehaviourPass, 4> passes{BehaviourPass(Behaviour::kFixedUpdate), BehaviourPass(Behaviour::kUpdate),
                                      BehaviourPass(Behaviour::kAnimate), BehaviourPass(Behaviour::kLateUpdate)};
  HandleList<Node> smoothedNodes;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
};

}  // namespace host
