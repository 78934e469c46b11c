// Hands each frame's tap to the player's fighter.
#pragma once

#include "host/scene/behaviour.h"

class PPlayer;

class InputController final : public host::Behaviour {
 public:
  void Initialize(Ref<PPlayer> controlled, Ref<PPlayer> other);

 private:
  void Update() override;

  Ref<PPlayer> player;
  Ref<PPlayer> opponent;
  bool isInitialized = false;
};
