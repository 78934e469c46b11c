/*
 * Sorts skin words and ids into their kinds, and turns a character-based reward type into the
 * reward for a concrete skin of the catalogue in `skins`.
 */
#include "items/model/constants_skins.h"

#include "chests/model/reward.h"
#include "host/core/string_utils.h"
#include "items/model/skins.h"

CONSTANTS_SKINS& CONSTANTS_SKINS::getInstance() {
  static CONSTANTS_SKINS instance;
  return instance;
}

bool CONSTANTS_SKINS::isSkinType(std::string_view word) { return strings::IsOneOf(word, {KIMONO, GLOVES, FEET, BELT}); }

bool CONSTANTS_SKINS::isStarter(std::string_view id) {
  return strings::IsOneOf(
      id, {TORN_GLOVES_ID, TORN_FEET_ID, TORN_KIMONO_ID, WHITE_GLOVES_ID, WHITE_FEET_ID, WHITE_KIMONO_ID});
}

Ref<Reward> CONSTANTS_SKINS::getIdBasedCharacter(std::string_view id, std::string_view element) const {
  const std::vector<std::string> words = strings::Split(id, '_');
  if (!skins || words.size() < 2) return nullptr;

  // The last two words of the id choose the skin: "char_skin_feet_1" with "fire" gives the slot
  // "feet" and the tier "1_fire". The first skin that fits both wins.
  const std::string tier = words.back() + "_" + std::string(element);
  const std::string& slot = words[words.size() - 2];
  for (const Ref<Skin>& skin : *skins) {
    if (!skin->equalTier(tier) || !skin->isType(slot)) continue;
    return New<Reward>(skin->getId(), "skin", skin->getIcon(), skin->getDisplayTitle(), skin->getDisplaySubTitle());
  }
  return nullptr;
}
