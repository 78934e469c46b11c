/*
 * Turns a chest type into its description or its duration in seconds by exact, case-sensitive
 * comparison.
 */
#include "chests/model/constants_chests.h"

std::string CONSTANTS_CHESTS::getChestDescription(std::string_view type) {
  if (type == WOOD || type == GIFT) return WOOD_CHEST_DESC;
  if (type == SILVER) return SILVER_CHEST_DESC;
  if (type == GOLD) return GOLD_CHEST_DESC;
  if (type == FINAL) return BOSS_CHEST_DESC;
  if (type == EPIC) return EPIC_CHEST_DESC;
  if (type == LEGENDARY) return LEGENDARY_CHEST_DESC;
  return type == MEDAL ? MEDAL_CHEST_DESC : "";
}

int CONSTANTS_CHESTS::getChestDuration(std::string_view type) {
  if (type == WOOD || type == GIFT) return WOOD_CHEST_DURRATION;
  if (type == SILVER) return SILVER_CHEST_DURRATION;
  // A boss's chest takes as long as a gold one, 28800 seconds or 8 hours, though it has its own
  // description.
  if (type == GOLD || type == FINAL) return GOLD_CHEST_DURRATION;
  if (type == EPIC) return EPIC_CHEST_DURRATION;
  if (type == LEGENDARY) return LEGENDARY_CHEST_DURRATION;
  return type == MEDAL ? MEDAL_CHEST_DURRATION : 0;
}
