/*
 * Chooses the greeting by character id and compares the stored step, version included, so a step
 * stored under another tutorial version does not match.
 */
#include "tutorial/model/constants_tutorial.h"

#include <fmt/format.h>

#include "chests/model/my_chests.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "items/model/character.h"

std::string CONSTANTS_TUTORIAL::GET_COMBAT_BASIC_TEXT(const Character& character) {
  if (character.getIdCharacter() == "ch_32") return COMBAT_BASIC_TEXT_SPEED;
  if (character.getIdCharacter() == "ch_31") return COMBAT_BASIC_TEXT_STRENGTH;
  // An id that is neither ch_32 nor ch_31 falls through to the range text.
  return COMBAT_BASIC_TEXT_RANGE;
}

bool CONSTANTS_TUTORIAL::isSameStep(std::string_view stepName) {
  return MPlayerPrefs::Instance().GetTutorialStep() == StoredStep(stepName);
}

std::string CONSTANTS_TUTORIAL::StoredStep(std::string_view stepName) {
  return fmt::format("{}_{}", CONSTANTS::TUTORIAL_VERSION, stepName);
}

bool CONSTANTS_TUTORIAL::isEnchantLessonDue() {
  // The step is compared first, so the player and the chests are read only while this step is
  // stored.
  return isSameStep("PARTICLES") && MDomainCache::player->isTutorialPhase() &&
         MDomainCache::myChests->noTutorialChests();
}
