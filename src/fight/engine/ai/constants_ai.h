// The numbers of the boss's routines.
#pragma once

#include "items/model/ability.h"

struct CONSTANTS_AI {
  /// How close a boss lets that strike come before he blocks.
  static float ReturnDistanceForBlock(const Ref<Ability>& currentAb) {
    return currentAb->getIdAbility() == CONSTANTS_ABILITY::FLYING_ASHI_MAWASHI_ID ? 250 : 310;
  }
};
