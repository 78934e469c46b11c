/*
 * Moves an entity's y part of the way to a target in each physics step while lerping is on, and
 * puts it exactly there at the end.
 */
#include "framework/effects/lerper.h"

#include "framework/entities/entity.h"
#include "host/scene/frame_time.h"

void MLerper::Initialize(Ref<MEntity> moved, float startSpeed) {
  entity = std::move(moved);
  speed = startSpeed;
}

void MLerper::IncrementSpeed(float limit, float increment) {
  // The limit is tested before the addition: speed 9 with limit 10 and increment 3 becomes 12.
  if (speed < limit) speed += increment;
}

void MLerper::EndLerp(float endSpeed) {
  lerp = false;
  speed = endSpeed;
  entity->SetPosition(entity->GetPosition().x, position);
}

void MLerper::FixedUpdate() {
  if (entity && lerp) entity->LerpPositionY(position, host::time::kFixedDelta * speed);
}
