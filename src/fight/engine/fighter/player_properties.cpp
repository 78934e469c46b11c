/*
 * Fills a fighter's state from his loadout and the tournament. The constructor sets side, place
 * and colour, then calls Update for what a new fight resets.
 */
#include "fight/engine/fighter/player_properties.h"

#include "progression/model/tournament.h"

PlayerProperties::PlayerProperties(const FighterBase& fighter, const Tournament& tournament, bool inputLocked)
    : InputLocked(inputLocked),
      StartingPosition(fighter.getStartingPosition()),
      RangeIndicatorColor(fighter.getRangeIndicatorColor()),
      Direction(fighter.getDirection()) {
  Update(fighter, tournament);
}

void PlayerProperties::Update(const FighterBase& fighter, const Tournament& tournament) {
  ActiveAbilities = fighter.getAbilities();
  BlockLvl = fighter.getBlockLvl();
  PerfectBlocks = 0;
  Score = 0;
  ScoreDifference = tournament.returnScoreDifferenceBorder();
  // The first slot is queued again, wherever the last fight stopped.
  i = 0;
}
