/*
 * Runs the passes of a frame over the behaviours and carries out the destruction requested
 * meanwhile. Each pass keeps its entries sorted by creation order and gathers newcomers in a
 * second list, which `Refresh` merges in before the first call and after a callback that enlisted
 * some. A behaviour that stops running only makes the list stale, and its entry stays until the
 * next refresh.
 */
#include "host/scene/scene.h"

#include <algorithm>

#include "host/core/log.h"

namespace host {

void BehaviourPass::Enlist(Behaviour& behaviour) {
  // `lacks` counts only once a behaviour has started, so a fresh one enters passes its class lacks
  // too, and whichever reaches it first calls its `Start`.
  if ((behaviour.listed & pass) || (behaviour.resting & pass) || (behaviour.started && (behaviour.lacks & pass)))
    return;
  behaviour.listed |= pass;
  enlisted.push_back({behaviour.order, behaviour});
}

bool BehaviourPass::Drops(Behaviour* behaviour) const {
  if (!behaviour) return true;
  if (behaviour->IsActiveAndEnabled() && !(behaviour->resting & pass) &&
      !(behaviour->started && (behaviour->lacks & pass))) {
    return false;
  }
  // With the bit cleared, `Enlist` can take the behaviour in again; while it is set, no second
  // entry can arise.
  behaviour->listed &= ~pass;
  return true;
}

void BehaviourPass::Refresh() {
  const auto drops = [&](const Entry& entry) { return Drops(entry.behaviour.Get()); };
  if (std::exchange(stale, false)) std::erase_if(entries, drops);
  if (enlisted.empty()) return;
  // Newcomers are checked as well, since one may have been disabled again before it was merged.
  std::erase_if(enlisted, drops);
  std::ranges::sort(enlisted, {}, &Entry::order);
  const auto kept = std::ssize(entries);
  entries.insert(entries.end(), enlisted.begin(), enlisted.end());
  enlisted.clear();
  const auto byOrder = [](const Entry& a, const Entry& b) { return a.order < b.order; };
  std::inplace_merge(entries.begin(), entries.begin() + kept, entries.end(), byOrder);
}

void BehaviourPass::Call(std::uint64_t madeBefore, void (Behaviour::*callback)()) {
  Refresh();
  for (std::size_t i = 0; i < entries.size() && entries[i].order <= madeBefore;) {
    const std::uint64_t order = entries[i].order;
    if (Behaviour* behaviour = entries[i].behaviour.Get()) {
      // The flag is set before `Start` runs, so a `Start` that fails is not tried again. It may
      // also disable its own behaviour, hence the second check below.
      if (behaviour->IsActiveAndEnabled() && !std::exchange(behaviour->started, true)) {
        Guarded("Start", [&] { behaviour->Start(); });
      }
      if (behaviour->IsActiveAndEnabled()) {
        Guarded("Behaviour", [&] { (behaviour->*callback)(); });
        if (behaviour->lacks & pass) stale = true;
      }
    }
    if (enlisted.empty()) {
      ++i;
      continue;
    }
    Refresh();
    // The merge may have shifted the entries, so the place is found by order. If 4 of 1, 4, 7
    // enlists 2 and 5, the list becomes 1, 2, 4, 5, 7 and the pass goes on at 5; 2 has to wait for
    // the next call.
    i = std::ranges::upper_bound(entries, order, {}, &Entry::order) - entries.begin();
  }
}

Scene::Scene() : root(New<Node>()) { root->activeInHierarchy = true; }

Scene::~Scene() {
  // Routines end first, while the nodes that their scope guards touch are still there.
  behaviours.ForEach([](Behaviour& behaviour) { behaviour.StopAllRoutines(); });
  while (root->ChildCount() > 0) root->children.back()->Dismantle();
  // Those were copies of nodes that are gone now.
  Node::DropCopiesAhead();
}

void Scene::FixedUpdate() {
  smoothedNodes.ForEach([](Node& node) {
    // The mark must come before the reset, as the move can no longer be told from none afterwards.
    if (node.lastFixedMove != Vec3(0)) node.MarkChanged();
    node.lastFixedMove = Vec3(0);
  });
  passes[0].Call(behavioursMade, &Behaviour::FixedUpdate);
}

void Scene::MarkSmoothMoves() {
  smoothedNodes.ForEach([](Node& node) {
    if (node.lastFixedMove != Vec3(0)) node.MarkChanged();
  });
}

void Scene::Update() { passes[1].Call(behavioursMade, &Behaviour::Update); }

void Scene::Animate() { passes[2].Call(behavioursMade, &Behaviour::Animate); }

void Scene::LateUpdate() { passes[3].Call(behavioursMade, &Behaviour::LateUpdate); }

void Scene::Enlist(Behaviour& behaviour) {
  for (BehaviourPass& pass : passes) pass.Enlist(behaviour);
}

void Scene::Unlisted(const Behaviour& behaviour) {
  for (BehaviourPass& pass : passes) pass.Unlisted(behaviour);
}

void Scene::DestroyDoomed() {
  // Each list is detached before it is walked, so that whatever is doomed meanwhile lands in a new
  // one, which the outer loop picks up. A handle may be empty by its turn if an earlier removal
  // took its object along.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) component->GetNode().Remove(*component);
    }
    for (const Handle<Node>& node : std::exchange(doomedNodes, {})) {
      if (node) node->Dismantle();
    }
  }
}

}  // namespace host
