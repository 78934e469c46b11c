#include "domain/constants/constants_sounds.h"

#include "host/core/string_utils.h"

std::string CONSTANTS_SOUNDS::GetParticleSoundByType(std::string_view type) {
  if (strings::IsOneOf(type, {"spark", "sparks", "fire"})) return FIREPARTICLE;
  if (strings::IsOneOf(type, {"leaf", "leafs", "wind"})) return WINDPARTICLE;
  if (strings::IsOneOf(type, {"drop", "drops", "water"})) return WATERPARTICLE;
  if (strings::IsOneOf(type, {"rock", "rocks", "earth"})) return EARTHPARTICLE;
  if (strings::IsOneOf(type, {"diamond", "diamonds", "key", "BetaMedal", "BetaHallOfFame"})) return DIAMONDREWARD;
  return SKINREWARD;
}
