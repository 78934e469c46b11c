// Eases an entity up or down to a target.
#pragma once

#include "host/scene/behaviour.h"

class MEntity;

/// Each physics step closes a part of the distance, so the entity arrives only with `EndLerp`.
class MLerper final : public host::Behaviour {
 public:
  void Initialize(Ref<MEntity> moved, float startSpeed);
  /// The target y.
  void SetPosition(float target) { position = target; }
  /// Does nothing once the speed has reached the limit.
  void IncrementSpeed(float limit, float increment);
  void StartLerp() { lerp = true; }
  /// Puts the entity at the target at once.
  void EndLerp(float endSpeed);

  float GetSpeed() const { return speed; }
  bool GetLerp() const { return lerp; }

 private:
  void FixedUpdate() override;

  Ref<MEntity> entity;
  bool lerp = false;
  float position = 0;
  float speed = 0;
};
