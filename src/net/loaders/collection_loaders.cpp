#include "net/loaders/collection_loaders.h"

#include "domain/domain_cache.h"
#include "net/loaders/cached_records.h"
#include "net/rest/api_rest.h"

namespace {

std::string Country() { return MDomainCache::player->getCountryName(); }

}  // namespace

void CacheLoader::Store(const std::function<void(CacheUpdate&)>& write) {
  if (CacheUpdate::Apply(write)) {
    CallDone();
  } else {
    Fail();
  }
}

void SERVER_EVENT_GET_MY_PLAYER::CallRest() {
  LoadInto(ApiRest::getMyPlayer(), MDomainCache::player, [this](auto&) { Fail(); });
}

void SERVER_EVENT_GET_MY_ABILITIES::CallRest() { LoadInto(ApiRest::getMyAbilities(), MDomainCache::myAbilities); }

void SERVER_EVENT_GET_MY_CHARACTERS::CallRest() { LoadInto(ApiRest::getMyCharacters(), MDomainCache::myCharacters); }

void SERVER_EVENT_GET_MY_SKINS::CallRest() { LoadInto(ApiRest::getMySkins(), MDomainCache::mySkins); }

void SERVER_EVENT_GET_MY_BELTS::CallRest() { LoadInto(ApiRest::getMyBelts(), MDomainCache::myBelts); }

void SERVER_EVENT_GET_MY_CHESTS::CallRest() { LoadInto(ApiRest::getMyChests(), MDomainCache::myChests); }

void SERVER_EVENT_GET_MY_FREE_CHESTS::CallRest() { LoadInto(ApiRest::getMyFreeChests(), MDomainCache::myFreeChests); }

void SERVER_EVENT_GET_MY_MEDAL_CHESTS::CallRest() {
  LoadInto(ApiRest::getMyMedalChests(), MDomainCache::myMedalChests);
}

void SERVER_EVENT_GET_MY_DAILY_REWARDS::CallRest() {
  LoadInto(ApiRest::getMyDailyRewards(), MDomainCache::myDailyRewards);
}

void SERVER_EVENT_GET_MY_ELIXIRS::CallRest() { LoadWith(ApiRest::getMyElixirs(), &CacheUpdate::SetElixirs); }

void SERVER_EVENT_GET_MY_TOURNAMENTS::CallRest() { LoadInto(ApiRest::getMyTournaments(), MDomainCache::myTournaments); }

void SERVER_EVENT_GET_MY_AIS::CallRest() { LoadInto(ApiRest::getMyAis(), MDomainCache::myAis); }

void SERVER_EVENT_GET_MY_ACHIEVEMENTS::CallRest() {
  LoadInto(ApiRest::getMyAchievements(), MDomainCache::myAchievements);
}

void SERVER_EVENT_GET_MY_PRESETS::CallRest() { LoadInto(ApiRest::getMyPresets(), MDomainCache::myPresets); }

void SERVER_EVENT_GET_MY_MEDALS::CallRest() { LoadInto(ApiRest::getMyMedals(), MDomainCache::myMedals); }

void SERVER_EVENT_GET_MY_GIFTS::CallRest() { LoadInto(ApiRest::getMyGifts(), MDomainCache::myGifts); }

void SERVER_EVENT_GET_SHOP::CallRest() { LoadInto(ApiRest::getShop(), MDomainCache::shop); }

void SERVER_EVENT_GET_CHEST_DEFFINITIONS::CallRest() {
  LoadWith(ApiRest::getAllChestDeffinitions(), &CacheUpdate::SetChestDeffinitions);
}

void SERVER_EVENT_GET_ALL_ABILITIES::CallRest() {
  LoadWith(ApiRest::getAllAbilities(), &CacheUpdate::SetAbilityCatalogue);
}

void SERVER_EVENT_GET_ALL_SKINS::CallRest() { LoadWith(ApiRest::getAllSkins(), &CacheUpdate::SetSkinCatalogue); }

void SERVER_EVENT_GET_ALL_BELTS::CallRest() { LoadInto(ApiRest::getAllBelts(), MDomainCache::allBelts); }

void SERVER_EVENT_GET_ALL_CHARACTERS::CallRest() {
  LoadWith(ApiRest::getAllCharacters(), &CacheUpdate::SetCharacterCatalogue);
}

void SERVER_EVENT_GET_PLAYERS_RANKS::CallRest() { LoadInto(ApiRest::getPlayersRank(), MDomainCache::playersRanks); }

void SERVER_EVENT_GET_COUNTRIES_RANKS::CallRest() {
  LoadInto(ApiRest::getCountryRanks(), MDomainCache::countriesRanks);
}

void SERVER_EVENT_GET_PLAYERS_RANKS_WEEKLY::CallRest() {
  LoadInto(ApiRest::getTop10PlayersRankWeekly(), MDomainCache::playersWeeklyRanks);
}

void SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS::CallRest() {
  LoadInto(ApiRest::getTop10PlayerInMyCountry(Country()), MDomainCache::playersRankInCountry);
}

void SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY::CallRest() {
  LoadInto(ApiRest::getTop10InCountryWeeklyRanks(Country()), MDomainCache::playersRankInCountryWeekly);
}

void SERVER_EVENT_GET_LAST_WEEK_RANKS::CallRest() {
  LoadInto(ApiRest::getLastWeekPlayerRanks(), MDomainCache::lastWeekRanks);
}

void SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY::CallRest() {
  LoadInto(ApiRest::getLastWeekPlayersInCountryRanks(Country()), MDomainCache::lastWeekRanksByCountry);
}

void SERVER_EVENT_GET_LAST_SEASON_PLAYERS_RANKS::CallRest() {
  LoadInto(ApiRest::getLastSeasonPlayersRank(), MDomainCache::lastSeasonPlayerRanks);
}

void SERVER_EVENT_GET_LAST_SEASON_COUNTRIES_RANKS::CallRest() {
  LoadInto(ApiRest::getLastSeasonCountriesRank(), MDomainCache::lastSeasonCountriesRanks);
}

void SERVER_EVENT_GET_RANK_RESET_DATE::CallRest() {
  LoadInto(ApiRest::getRankResetDate(), MDomainCache::rankResetDate);
}

void SERVER_EVENT_GET_LANGUAGES::CallRest() { LoadInto(ApiRest::getLanguages(), MDomainCache::localizations); }

void SERVER_EVENT_GET_TRANSLATION::CallRest() { CallDone(); }
