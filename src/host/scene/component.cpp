/*
 * Turns being enabled, attached and active in the tree into one running state whose flips drive
 * the activation callbacks, and passes changes on to the node.
 */
#include "host/scene/component.h"

#include <utility>

#include "host/core/log.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"

namespace host {

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) Changed();
  RefreshRunning();
}

void Component::Changed() const {
  if (node) node->ComponentsChanged();
}

void Component::LooksChanged() const {
  if (node) node->MarkChanged();
}

void Component::Edited() const {
  if (node) node->MarkEdited();
}

void Component::ChangedBelow() const {
  Changed();
  if (node) node->MarkSubtreeChanged();
}

void Component::Destroy() {
  if (IsAbsent() || doomed) return;
  doomed = true;
  // A copy of its node from now on leaves it out.
  if (node) node->MarkChanged();
  Scene::Current().doomedComponents.emplace_back(*this);
}

void Component::RefreshRunning() {
  const bool shouldRun = enabled && node && node->IsActiveInHierarchy();
  if (shouldRun == running) return;
  // Stored before the callbacks, so an `OnActivate` that disables its own component re-enters
  // here, sees a flip and gets its `OnDeactivate` at once.
  running = shouldRun;
  RunningChanged();
  Guarded("Activation", [&] { running ? OnActivate() : OnDeactivate(); });
}

}  // namespace host
