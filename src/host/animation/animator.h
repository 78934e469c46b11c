// A state machine whose states are clips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/animation/clip.h"
#include "host/scene/behaviour.h"

namespace host {

/// Named states, each a clip and perhaps the state that follows it. The first is the one to start in.
struct AnimatorController final : Shared {
  struct State {
    Ref<Clip> clip;
    std::string next;
  };

  /// Reads the asset at a path such as "animations/hand/controller". Empty when there is none.
  static Ref<AnimatorController> Load(std::string_view path);
  static Ref<AnimatorController> FromJson(const Json& definition);

  std::vector<State> states;
};

/// Enters the controller's first state whenever it is activated.
class Animator final : public Behaviour {
 public:
  /// An empty one leaves the animator idle.
  void SetController(Ref<AnimatorController> value);
  /// Enters the state of that name; throws when the controller has none such.
  void Play(std::string_view stateName);
  /// Plays the current state from its start.
  void Restart() { time = 0; }
  void SetUsesRealTime(bool on) { usesRealTime = on; }

 private:
  void OnActivate() override { Enter(0); }
  void Animate() override;
  void Enter(std::size_t index);

  Ref<AnimatorController> controller;
  std::size_t state = 0;
  double time = 0;
  bool usesRealTime = false;
};

}  // namespace host
