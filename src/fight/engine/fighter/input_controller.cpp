/*
 * Offers the fighter a forward and a backward move in every frame, once Initialize has bound both
 * fighters.
 */
#include "fight/engine/fighter/input_controller.h"

#include "fight/engine/fighter/fighter_controller.h"

void InputController::Initialize(Ref<PPlayer> controlled, Ref<PPlayer> other) {
  player = std::move(controlled);
  opponent = std::move(other);
  isInitialized = true;
}

void InputController::Update() {
  if (!isInitialized) return;
  player->Forward(opponent);
  player->Backward(opponent);
}
