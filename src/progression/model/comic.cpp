/*
 * Holds the table of story comics with their lengths, and picks one for a fight or a tutorial
 * step. The lookups by belt search the collection that Init fills, so Init comes first. Tutorial
 * comics bypass that collection and are built anew on each call, so steps counted on one do not
 * show on another.
 */
#include "progression/model/comic.h"

#include "domain/constants/constants.h"

Comics& Comics::Init() {
  // The numbers are the total steps and, where given, the starting step: BEFORE_BRENWICK opens on
  // step 2 of 2.
  changeCollection({
      New<Comic>(BEFORE_BRENWICK, 2, 2),
      New<Comic>(TUTORIAL_STEP_1, 3),
      New<Comic>(BEFORE_WHITE_BOSS, 6),
      New<Comic>(AFTER_WHITE_BOSS, 5),
      New<Comic>(BEFORE_YELLOW_BOSS, 6),
      New<Comic>(BEFORE_ORANGE_BOSS, 7),
      New<Comic>(AFTER_ORANGE_BOSS, 2),
      New<Comic>(BEFORE_RED_BOSS, 5),
      New<Comic>(BEFORE_GREEN_BOSS, 7),
      New<Comic>(BEFORE_GREEN_BOSS2, 5),
      New<Comic>(BEFORE_BLUE_BOSS, 5),
      New<Comic>(BEFORE_PURPLE_BOSS, 6),
      New<Comic>(BEFORE_BROWN_BOSS, 4),
      New<Comic>(AFTER_BROWN_BOSS, 2),
  });
  return *this;
}

Ref<Comic> Comics::GetTutorialComic(int step) {
  // This copy has two steps, whereas the entry with the same id in Init has three.
  if (step == 1) return New<Comic>(TUTORIAL_STEP_1, 2);
  if (step == 4) return New<Comic>(TUTORIAL_STEP_4, 4);
  return nullptr;
}

Ref<Comic> Comics::getComicBeforeByBelt(std::string_view belt, bool firstBoss) const {
  if (belt == CONSTANTS::BELT_WHITE) return getComic(BEFORE_WHITE_BOSS);
  if (belt == CONSTANTS::BELT_YELLOW) return getComic(BEFORE_YELLOW_BOSS);
  if (belt == CONSTANTS::BELT_ORANGE) return getComic(BEFORE_ORANGE_BOSS);
  if (belt == CONSTANTS::BELT_RED) return getComic(BEFORE_RED_BOSS);
  // Only green has a separate comic for each of two fights, so firstBoss is ignored for the other
  // belts.
  if (belt == CONSTANTS::BELT_GREEN) return getComic(firstBoss ? BEFORE_GREEN_BOSS : BEFORE_GREEN_BOSS2);
  if (belt == CONSTANTS::BELT_BLUE) return getComic(BEFORE_BLUE_BOSS);
  if (belt == CONSTANTS::BELT_PURPLE) return getComic(BEFORE_PURPLE_BOSS);
  if (belt == CONSTANTS::BELT_BROWN) return getComic(BEFORE_BROWN_BOSS);
  return nullptr;
}

Ref<Comic> Comics::getComicAfterByBelt(std::string_view belt) const {
  if (belt == CONSTANTS::BELT_WHITE) return getComic(AFTER_WHITE_BOSS);
  if (belt == CONSTANTS::BELT_ORANGE) return getComic(AFTER_ORANGE_BOSS);
  if (belt == CONSTANTS::BELT_BROWN) return getComic(AFTER_BROWN_BOSS);
  return nullptr;
}
