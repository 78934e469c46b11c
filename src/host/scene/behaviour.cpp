#include "host/scene/behaviour.h"

#include "host/scene/node.h"
#include "host/scene/scene.h"

namespace host {

Routine Behaviour::StartRoutine(Routine routine) {
  if (!GetNode().IsActiveInHierarchy()) return routine;
  std::erase_if(routines, [](const Routine& each) { return !each.IsRunning(); });
  routines.push_back(routine);
  Scene::Current().scheduler.Start(routine);
  return routine;
}

void Behaviour::StopAllRoutines() {
  for (const Routine& routine : std::exchange(routines, {})) routine.Stop();
}

void Behaviour::Attached() {
  Scene& scene = Scene::Current();
  scene.behaviours.Add(*this);
  order = ++scene.behavioursMade;
  if (IsActiveAndEnabled()) scene.Enlist(*this);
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
