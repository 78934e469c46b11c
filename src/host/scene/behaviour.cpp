/*
 * Holds a behaviour's handles to its routines, and tells the scene whenever attaching, resting,
 * waking or a change of its running state may alter which passes visit it.
 */
#include "host/scene/behaviour.h"

#include "host/scene/node.h"
#include "host/scene/scene.h"

namespace host {

Routine Behaviour::StartRoutine(Routine routine) {
  if (!GetNode().IsActiveInHierarchy()) return routine;
  std::erase_if(routines, [](const Routine& each) { return !each.IsRunning(); });
  // Listed before it starts, so that a first step that deactivates the node finds it here to stop.
  routines.push_back(routine);
  Scene::Current().scheduler.Start(routine);
  return routine;
}

void Behaviour::StopAllRoutines() {
  // The list is emptied first, so stopping a routine cannot disturb the loop.
  for (const Routine& routine : std::exchange(routines, {})) routine.Stop();
}

void Behaviour::Attached() {
  Scene& scene = Scene::Current();
  scene.behaviours.Add(*this);
  order = ++scene.behavioursMade;
  if (IsActiveAndEnabled()) scene.Enlist(*this);
}

void Behaviour::Rest(Pass pass) {
  if (resting & pass) return;
  resting |= pass;
  // Before `Attached` the order is 0, and only the bit is kept.
  if (order != 0 && Scene::Exists()) Scene::Current().Unlisted(*this);
}

void Behaviour::Wake(Pass pass) {
  if (!(resting & pass)) return;
  resting &= ~pass;
  if (order != 0 && Scene::Exists() && IsActiveAndEnabled()) Scene::Current().Enlist(*this);
}

void Behaviour::RunningChanged() {
  if (order == 0 || !Scene::Exists()) return;
  if (IsActiveAndEnabled()) {
    Scene::Current().Enlist(*this);
  } else {
    Scene::Current().Unlisted(*this);
  }
}

}  // namespace host
