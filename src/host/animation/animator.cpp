/*
 * Plays clips as the states of a machine. Each frame, Animate moves the current clip on, writes
 * its values to the node, and enters the state named as next once the clip has ended.
 * SetController, Play and activation all go through Enter, which sets the play time back to 0.
 */
#include "host/animation/animator.h"

#include "host/assets/assets.h"
#include "host/json/json.h"
#include "host/scene/frame_time.h"
#include "host/scene/node.h"

namespace host {

Ref<AnimatorController> AnimatorController::Load(std::string_view path) {
  const std::optional<Json> definition = assets::ReadJson(std::string(path) + ".json");
  return definition ? FromJson(*definition) : nullptr;
}

Ref<AnimatorController> AnimatorController::FromJson(const Json& definition) {
  const auto controller = New<AnimatorController>();
  for (const auto& [name, state] : definition["states"].AsObject()) {
    controller->states.push_back({Clip::FromJson(name, state["clip"]), state["next"].StringOr("")});
  }
  return controller;
}

void Animator::SetController(Ref<AnimatorController> value) {
  controller = std::move(value);
  Enter(0);
}

void Animator::Play(std::string_view stateName) {
  for (std::size_t i = 0; controller && i < controller->states.size(); ++i) {
    if (controller->states[i].clip->Name() == stateName) return Enter(i);
  }
  throw std::invalid_argument("The animator has no state " + std::string(stateName));
}

void Animator::Enter(std::size_t index) {
  state = index;
  Restart();
}

void Animator::Animate() {
  if (!controller || controller->states.empty()) return;
  // The copy holds its own reference to the clip, which therefore outlives a change of controller
  // while it is applied.
  const AnimatorController::State current = controller->states[state];
  const float seconds = usesRealTime ? time::RealDelta() : time::Delta();
  // A looping clip longer than 0 reports no end, so its `next` is not entered.
  const bool goesOn = current.clip->Advance(time, seconds, current.clip->Loops());
  current.clip->Apply(GetNode(), float(time));
  if (!goesOn && !current.next.empty()) Play(current.next);
}

}  // namespace host
