#include "host/scene/scene.h"

#include "host/core/log.h"

namespace host {

Scene::Scene() : root(New<Node>()) { root->activeInHierarchy = true; }

Scene::~Scene() {
  // Routines end first, while the nodes that their scope guards touch are still there.
  behaviours.ForEach([](Behaviour& behaviour) { behaviour.StopAllRoutines(); });
  while (root->ChildCount() > 0) root->children.back()->Dismantle();
}

void Scene::FixedUpdate() {
  smoothedNodes.ForEach([](Node& node) { node.lastFixedMove = Vec3(0); });
  CallBehaviours(&Behaviour::FixedUpdate);
}

void Scene::Update() { CallBehaviours(&Behaviour::Update); }

void Scene::Animate() { CallBehaviours(&Behaviour::Animate); }

void Scene::LateUpdate() { CallBehaviours(&Behaviour::LateUpdate); }

void Scene::CallBehaviours(void (Behaviour::*callback)()) {
  behaviours.ForEach([&](Behaviour& behaviour) {
    if (behaviour.IsActiveAndEnabled() && !std::exchange(behaviour.started, true)) {
      Guarded("Start", [&] { behaviour.Start(); });
    }
    if (behaviour.IsActiveAndEnabled()) Guarded("Behaviour", [&] { (behaviour.*callback)(); });
  });
}

void Scene::DestroyDoomed() {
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
