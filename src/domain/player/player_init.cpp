/*
 * Ties every part of the start-up answer to its member by name, then refuses lists that contain
 * null entries. Describe supplies the pairs of name and member, and AfterRead checks what reading
 * left in them. The includes supply the definitions of types that the header merely declares.
 */
#include "domain/player/player_init.h"

#include "chests/model/chest_deffinition.h"
#include "chests/model/cooldown_chests.h"
#include "chests/model/my_chests.h"
#include "chests/model/reward.h"
#include "chests/model/reward_daily.h"
#include "customization/model/presets.h"
#include "domain/constants/localization.h"
#include "fight/model/ais_holder.h"
#include "items/model/abilities.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/pools.h"
#include "items/model/skins.h"
#include "progression/model/achievement.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament_info.h"
#include "shop/model/elixir.h"
#include "shop/model/shop.h"
#include "social/model/medal.h"
#include "social/model/rank.h"

// The text is the name used in the answer and must match it exactly, unusual spellings included; a
// part whose name differs is not found. A new part needs a line here as well as its member and
// getter.
void PlayerInit::Describe(Fields& fields) {
  fields("myDailyRewards", myDailyRewards);
  fields("myChests", myChests);
  fields("mySkins", mySkins);
  fields("myBelts", myBelts);
  fields("myCharacters", myCharacters);
  fields("myAbilities", myAbilities);
  fields("chestDeffinitions", chestDeffinitions);
  fields("myFreeChests", myFreeChests);
  fields("myMedalChests", myMedalChests);
  fields("myElixirs", myElixirs);
  fields("myTournaments", myTournaments);
  fields("myTournamentsInfo", myTournamentsInfo);
  fields("myAis", myAis);
  fields("myAchievements", myAchievements);
  fields("myPresets", myPresets);
  fields("myMedals", myMedals);
  fields("playerRanks", playerRanks);
  fields("countriesRanks", countriesRanks);
  fields("playerWeeklyRanks", playerWeeklyRanks);
  fields("playerInCountryRanks", playerInCountryRanks);
  fields("playerInCountryWeeklyRanks", playerInCountryWeeklyRanks);
  fields("lastWeekPlayerWeeklyRanks", lastWeekPlayerWeeklyRanks);
  fields("lastWeekPlayerInCountryWeeklyRanks", lastWeekPlayerInCountryWeeklyRanks);
  fields("lastSeasonPlayersRanks", lastSeasonPlayersRanks);
  fields("lastSeasonPlayersRanksInCountry", lastSeasonPlayersRanksInCountry);
  fields("lastSeasonCountriesRanks", lastSeasonCountriesRanks);
  fields("rankResetDate", rankResetDate);
  fields("myGifts", myGifts);
  fields("myShop", myShop);
  fields("allAbilities", allAbilities);
  fields("allSkins", allSkins);
  fields("allBelts", allBelts);
  fields("allCharacters", allCharacters);
  fields("languages", languages);
}

// These four are the members held as List. An absent list is skipped, since absence is allowed,
// but a list that is present may not have holes, so readers can use its entries without testing
// each one.
void PlayerInit::AfterRead() {
  if (chestDeffinitions) RefuseNulls(*chestDeffinitions, "chestDeffinitions");
  if (allAbilities) RefuseNulls(*allAbilities, "allAbilities");
  if (allSkins) RefuseNulls(*allSkins, "allSkins");
  if (allCharacters) RefuseNulls(*allCharacters, "allCharacters");
}
