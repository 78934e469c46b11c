/*
 * Ties the four parts of the answer to their field names, which have to match the keys sent.
 */
#include "progression/model/player_won_belt.h"

#include "chests/model/reward_daily.h"
#include "domain/player/player.h"
#include "progression/model/belt_tournaments.h"
#include "shop/model/shop.h"

void PlayerWonBelt::Describe(Fields& fields) {
  fields("myDailyRewards", myDailyRewards);
  fields("myPlayer", myPlayer);
  fields("myTournaments", myTournaments);
  fields("myShop", myShop);
}
