// Eases one fighter along in every physics step, and keeps his hints and his mark on the minimap current.
#pragma once

#include "host/scene/behaviour.h"

class PEdge;
class PPlayer;

class MovementController final : public host::Behaviour {
 public:
  void Initialize(Ref<PPlayer> moved, Ref<PPlayer> other, Ref<PEdge> ownEdge);

 private:
  void FixedUpdate() override;
  void Update() override;

  Ref<PPlayer> player;
  Ref<PPlayer> opponent;
  Ref<PEdge> edge;
  bool isInitialzed = false;
};
