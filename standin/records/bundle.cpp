/*
 * Assembles the large JSON answers by calling one record builder for each key, and adds two short
 * fixed lists. `Bundle` gathers the start data and `WonBelt` repeats the part of it that a new
 * belt touches, together with the player's record. Both only read the world and the account, so
 * changes to the account must be made before the call.
 */
#include "records/bundle.h"

#include "records/cards.h"
#include "records/fighters.h"
#include "records/prizes.h"
#include "records/ranks.h"
#include "records/shop.h"
#include "records/tournaments.h"

namespace standin {

Json Bundle(const World& world, const Account& account) {
  const Content& content = world.content;
  // The rank tables share two builders: the member pointer picks the score to rank by, and a
  // country, where given, narrows the table to it. The keys are what the receiver looks up, so
  // spellings such as `chestDeffinitions` must stay. Their order here does not matter, since a
  // `Json` object sorts its keys.
  return {{"myDailyRewards", MyDailyRewards(world, account)},
          {"myChests", MyChests(world, account)},
          {"mySkins", MySkins(world, account)},
          {"myBelts", MyBelts(world, account)},
          {"myCharacters", MyCharacters(world, account)},
          {"myAbilities", MyAbilities(world, account)},
          {"chestDeffinitions", ChestDefinitions(world)},
          {"myFreeChests", MyFreeChests(world, account)},
          {"myMedalChests", MyMedalChests(world, account)},
          {"myElixirs", MyElixirs(world, account)},
          {"myTournaments", MyTournaments(world, account)},
          {"myTournamentsInfo", TournamentsInfo(world)},
          {"myAis", MyAis(world, account)},
          {"myAchievements", MyAchievements(world, account)},
          {"myPresets", MyPresets(world, account)},
          {"myMedals", MyMedals(world, account)},
          {"playerRanks", PlayerRanks(content, &Rival::medals)},
          {"countriesRanks", CountryRanks(content, &Rival::medals)},
          {"playerWeeklyRanks", PlayerRanks(content, &Rival::week)},
          {"playerInCountryRanks", PlayerRanks(content, &Rival::medals, account.country)},
          {"playerInCountryWeeklyRanks", PlayerRanks(content, &Rival::week, account.country)},
          {"lastWeekPlayerWeeklyRanks", PlayerRanks(content, &Rival::lastWeek)},
          {"lastWeekPlayerInCountryWeeklyRanks", PlayerRanks(content, &Rival::lastWeek, account.country)},
          {"lastSeasonPlayersRanks", PlayerRanks(content, &Rival::lastSeason)},
          {"lastSeasonPlayersRanksInCountry", PlayerRanks(content, &Rival::lastSeason, account.country)},
          {"lastSeasonCountriesRanks", CountryRanks(content, &Rival::lastSeason)},
          {"rankResetDate", RankResetDate(world.now)},
          {"myGifts", MyGifts(world, account)},
          {"myShop", MyShop(world, account)},
          {"allAbilities", AllAbilities(world)},
          {"allSkins", AllSkins(world)},
          {"allBelts", AllBelts(world)},
          {"allCharacters", AllCharacters(world)},
          {"languages", Languages(world)}};
}

// Call this once the account holds its new belt, because `MyPlayer` works out the level and the
// medal borders from `account.belt`. The keys shared with `Bundle` come from the same builders, so
// both answers have the same shape.
Json WonBelt(const World& world, const Account& account) {
  return {{"myDailyRewards", MyDailyRewards(world, account)},
          {"myPlayer", MyPlayer(world, account)},
          {"myTournaments", MyTournaments(world, account)},
          {"myShop", MyShop(world, account)}};
}

Json Languages(const World&) {
  const Json english = {{"id", "en"}, {"name", "English"}};
  // `Json::array` makes a list of one for certain; bare braces around a single object can be taken
  // as a copy of that object.
  return Collection(Json::array({english}));
}

Json ServerList(const World&) {
  // The one entry points at the loopback address and carries no port.
  const Json server = {{"id", kServerName},        {"name", kServerName}, {"region", "europe"},
                       {"ipAddress", "127.0.0.1"}, {"ipv6Address", "::"}, {"domain", ""}};
  return Collection(Json::array({server}));
}

}  // namespace standin
