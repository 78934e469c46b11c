/*
 * Runs one fighter's movement chain in every physics step and his minimap mark in every frame,
 * once Initialize has bound them.
 */
#include "fight/engine/fighter/movement_controller.h"

#include "fight/engine/fighter/fighter_controller.h"

void MovementController::Initialize(Ref<PPlayer> moved, Ref<PPlayer> other, Ref<PEdge> ownEdge) {
  player = std::move(moved);
  opponent = std::move(other);
  edge = std::move(ownEdge);
  isInitialzed = true;
}

void MovementController::FixedUpdate() {
  if (!isInitialzed) return;
  // Spacing, velocities and speed come first, and the checks of zone and range follow.
  player->AutoMovement(opponent)
      .CalculateMovementVelocity()
      .CalculateActionVelocity()
      .CalculateTimescale()
      .CheckDangerZone(edge)
      .CheckRangeForIndicatorControls(opponent)
      .CheckRangeForBlock(opponent);
}

void MovementController::Update() {
  if (isInitialzed) player->ControlMiniMap();
}
