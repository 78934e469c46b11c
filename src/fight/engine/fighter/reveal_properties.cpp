/*
 * Resets a fighter's public state, in full measure for a new fight and in a smaller one after each
 * move.
 */
#include "fight/engine/fighter/reveal_properties.h"

#include "fight/engine/fighter/player_properties.h"

RevealProperties::RevealProperties(const PlayerProperties& properties)
    : CurrentAbility(properties.GetCurrentAbility()) {}

void RevealProperties::Update(const PlayerProperties& properties) {
  CurrentAbility = properties.GetCurrentAbility();
  Score = 0;
  RoundWins = 0;
  // These flags are static, so updating either fighter clears them for both.
  SOMEONE_SCORED = false;
  SOMEONE_OVERPOWERED = false;
  BEFORE_TUTORIAL_FIGHT = false;
}

// Score, hit counts and EnhanceDistance are left alone, since they outlast a move.
void RevealProperties::SetDefault() {
  CanIgnoreHit = false;
  DangerZone = false;
  IsCombo = false;
  Afk = false;
  IsStriking = false;
  IsBlocking = false;
  IsGoingForward = false;
  IsGoingBackward = false;
}
