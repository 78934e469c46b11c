/*
 * Loads single records from the server into `MDomainCache`, with one call class for each record
 * and one override for each transport. `LoadInto` names the field that takes the answer, while
 * `LoadWith` names the `CacheUpdate` setter for a record from which more has to be built. The
 * overrides of a loader aim at the same field or setter, so readers of the cache need not know the
 * transport. Two loaders stand apart: over REST the tournaments' summary is cut out of the whole
 * bundle, and the translation call finishes without a request.
 */
#include "net/loaders/collection_loaders.h"

#include "domain/player/player_init.h"

#include "domain/domain_cache.h"
#include "framework/events/coroutine.h"
#include "net/loaders/cached_records.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"

namespace {

// Reads the cached player, who must therefore be loaded before a table that needs the country is
// asked for.
std::string Country() { return MDomainCache::player->getCountryName(); }

}  // namespace

// Runs the write as an update of its own and finishes the call by its result. `Apply` catches
// standard exceptions after it has undone the write, so an unusable answer shows up as a failed
// call and not as an exception. Since each loader has its own update, a failure here does not
// touch what other loaders have stored.
void CacheLoader::Store(const std::function<void(CacheUpdate&)>& write) {
  if (CacheUpdate::Apply(write)) {
    CallDone();
  } else {
    Fail();
  }
}

void SERVER_EVENT_GET_MY_PLAYER::CallRest() {
  const auto request = ApiRest::getMyPlayer();
  // The player with its moves and character, read on the main thread, was most of the frame that it came in.
  request->ReadOnArrival();
  // With its own failure action, a player who cannot be loaded ends the call quietly, without the
  // message and the reload of `RequestFailed`.
  LoadInto(request, MDomainCache::player, [this](auto&) { Fail(); });
}

// Fails as quietly as the REST way, but does not ask for `ReadOnArrival`.
void SERVER_EVENT_GET_MY_PLAYER::CallServerOld() {
  LoadInto(ApiServerOld::getMyPlayer(), MDomainCache::player, [this](auto&) { Fail(); });
}

void SERVER_EVENT_GET_MY_PLAYER::CallServer() {
  LoadInto(ApiServer::getMyPlayer(), MDomainCache::player, [this](auto&) { Fail(); });
}

// No failure action is given here, unlike for the player, so a failed request is left to the
// default, which `Send` leads to `RequestFailed`.
void SERVER_EVENT_GET_MY_ABILITIES::CallRest() { LoadInto(ApiRest::getMyAbilities(), MDomainCache::myAbilities); }
void SERVER_EVENT_GET_MY_ABILITIES::CallServerOld() {
  LoadInto(ApiServerOld::getMyAbilities(), MDomainCache::myAbilities);
}

void SERVER_EVENT_GET_MY_ABILITIES::CallServer() { LoadInto(ApiServer::getMyAbilities(), MDomainCache::myAbilities); }

// Fills the owned characters only. The catalogue of all characters has its own loader further down
// and needs the owned collections in the cache.
void SERVER_EVENT_GET_MY_CHARACTERS::CallRest() { LoadInto(ApiRest::getMyCharacters(), MDomainCache::myCharacters); }
void SERVER_EVENT_GET_MY_CHARACTERS::CallServerOld() {
  LoadInto(ApiServerOld::getMyCharacters(), MDomainCache::myCharacters);
}

void SERVER_EVENT_GET_MY_CHARACTERS::CallServer() {
  LoadInto(ApiServer::getMyCharacters(), MDomainCache::myCharacters);
}

// These are the owned skins; `allSkins` is rebuilt by `SetSkinCatalogue` when the catalogue is
// loaded.
void SERVER_EVENT_GET_MY_SKINS::CallRest() { LoadInto(ApiRest::getMySkins(), MDomainCache::mySkins); }
void SERVER_EVENT_GET_MY_SKINS::CallServerOld() { LoadInto(ApiServerOld::getMySkins(), MDomainCache::mySkins); }

void SERVER_EVENT_GET_MY_SKINS::CallServer() { LoadInto(ApiServer::getMySkins(), MDomainCache::mySkins); }

// The owned belts and `allBelts` are separate fields, and each has a loader of its own.
void SERVER_EVENT_GET_MY_BELTS::CallRest() { LoadInto(ApiRest::getMyBelts(), MDomainCache::myBelts); }
void SERVER_EVENT_GET_MY_BELTS::CallServerOld() { LoadInto(ApiServerOld::getMyBelts(), MDomainCache::myBelts); }

void SERVER_EVENT_GET_MY_BELTS::CallServer() { LoadInto(ApiServer::getMyBelts(), MDomainCache::myBelts); }

// The owned, the free and the medal chests are three fields with three loaders, so one kind can be
// loaded again without asking for the others.
void SERVER_EVENT_GET_MY_CHESTS::CallRest() { LoadInto(ApiRest::getMyChests(), MDomainCache::myChests); }
void SERVER_EVENT_GET_MY_CHESTS::CallServerOld() { LoadInto(ApiServerOld::getMyChests(), MDomainCache::myChests); }

void SERVER_EVENT_GET_MY_CHESTS::CallServer() { LoadInto(ApiServer::getMyChests(), MDomainCache::myChests); }

void SERVER_EVENT_GET_MY_FREE_CHESTS::CallRest() { LoadInto(ApiRest::getMyFreeChests(), MDomainCache::myFreeChests); }
void SERVER_EVENT_GET_MY_FREE_CHESTS::CallServerOld() {
  LoadInto(ApiServerOld::getMyFreeChests(), MDomainCache::myFreeChests);
}

void SERVER_EVENT_GET_MY_FREE_CHESTS::CallServer() {
  LoadInto(ApiServer::getMyFreeChests(), MDomainCache::myFreeChests);
}

void SERVER_EVENT_GET_MY_MEDAL_CHESTS::CallRest() {
  LoadInto(ApiRest::getMyMedalChests(), MDomainCache::myMedalChests);
}

void SERVER_EVENT_GET_MY_MEDAL_CHESTS::CallServerOld() {
  LoadInto(ApiServerOld::getMyMedalChests(), MDomainCache::myMedalChests);
}

void SERVER_EVENT_GET_MY_MEDAL_CHESTS::CallServer() {
  LoadInto(ApiServer::getMyMedalChests(), MDomainCache::myMedalChests);
}

void SERVER_EVENT_GET_MY_DAILY_REWARDS::CallRest() {
  LoadInto(ApiRest::getMyDailyRewards(), MDomainCache::myDailyRewards);
}

void SERVER_EVENT_GET_MY_DAILY_REWARDS::CallServerOld() {
  LoadInto(ApiServerOld::getMyDailyRewards(), MDomainCache::myDailyRewards);
}

void SERVER_EVENT_GET_MY_DAILY_REWARDS::CallServer() {
  LoadInto(ApiServer::getMyDailyRewards(), MDomainCache::myDailyRewards);
}

// Uses a setter because `allElixirs` is built from the owned elixirs, and both fields have to
// change in one update. If the answer went into `myElixirs` alone, the content box would still be
// built from the former ones.
void SERVER_EVENT_GET_MY_ELIXIRS::CallRest() { LoadWith(ApiRest::getMyElixirs(), &CacheUpdate::SetElixirs); }
void SERVER_EVENT_GET_MY_ELIXIRS::CallServerOld() { LoadWith(ApiServerOld::getMyElixirs(), &CacheUpdate::SetElixirs); }

void SERVER_EVENT_GET_MY_ELIXIRS::CallServer() { LoadWith(ApiServer::getMyElixirs(), &CacheUpdate::SetElixirs); }

// Over REST the summary is got by asking for the whole bundle, of which this one part is stored
// and the rest is dropped.
void SERVER_EVENT_GET_MY_TOURNAMENTS_INFO::CallRest() {
  Send(ApiRest::getAllPlayerCollections(), [this](MRequest<PlayerInit>& answered) {
    const Ref<PlayerInit> bundle = answered.getParram();
    // Capturing by reference is enough, as `Apply` runs the write before `Store` returns, while
    // `bundle` still exists.
    Store([&](CacheUpdate& update) {
      // A missing bundle is passed on as null, so `SetRequired` throws just as it does for a
      // missing summary; the former summary is put back and the call fails.
      update.SetRequired(MDomainCache::myTournamentsInfo, bundle ? bundle->getMyTournamentsInfo() : nullptr);
    });
  });
}

// The socket transports have a request for the summary alone, so the bundle is not needed here.
void SERVER_EVENT_GET_MY_TOURNAMENTS_INFO::CallServerOld() {
  LoadInto(ApiServerOld::getMyTournamentsInfo(), MDomainCache::myTournamentsInfo);
}

void SERVER_EVENT_GET_MY_TOURNAMENTS_INFO::CallServer() {
  LoadInto(ApiServer::getMyTournamentsInfo(), MDomainCache::myTournamentsInfo);
}

// Loads the tournaments without their summary, which is the separate field of the loader above.
void SERVER_EVENT_GET_MY_TOURNAMENTS::CallRest() { LoadInto(ApiRest::getMyTournaments(), MDomainCache::myTournaments); }
void SERVER_EVENT_GET_MY_TOURNAMENTS::CallServerOld() {
  LoadInto(ApiServerOld::getMyTournaments(), MDomainCache::myTournaments);
}

void SERVER_EVENT_GET_MY_TOURNAMENTS::CallServer() {
  LoadInto(ApiServer::getMyTournaments(), MDomainCache::myTournaments);
}

void SERVER_EVENT_GET_MY_AIS::CallRest() { LoadInto(ApiRest::getMyAis(), MDomainCache::myAis); }
void SERVER_EVENT_GET_MY_AIS::CallServerOld() { LoadInto(ApiServerOld::getMyAis(), MDomainCache::myAis); }

void SERVER_EVENT_GET_MY_AIS::CallServer() { LoadInto(ApiServer::getMyAis(), MDomainCache::myAis); }

void SERVER_EVENT_GET_MY_ACHIEVEMENTS::CallRest() {
  LoadInto(ApiRest::getMyAchievements(), MDomainCache::myAchievements);
}

void SERVER_EVENT_GET_MY_ACHIEVEMENTS::CallServerOld() {
  LoadInto(ApiServerOld::getMyAchievements(), MDomainCache::myAchievements);
}

void SERVER_EVENT_GET_MY_ACHIEVEMENTS::CallServer() {
  LoadInto(ApiServer::getMyAchievements(), MDomainCache::myAchievements);
}

void SERVER_EVENT_GET_MY_PRESETS::CallRest() { LoadInto(ApiRest::getMyPresets(), MDomainCache::myPresets); }
void SERVER_EVENT_GET_MY_PRESETS::CallServerOld() { LoadInto(ApiServerOld::getMyPresets(), MDomainCache::myPresets); }

void SERVER_EVENT_GET_MY_PRESETS::CallServer() { LoadInto(ApiServer::getMyPresets(), MDomainCache::myPresets); }

void SERVER_EVENT_GET_MY_MEDALS::CallRest() { LoadInto(ApiRest::getMyMedals(), MDomainCache::myMedals); }
void SERVER_EVENT_GET_MY_MEDALS::CallServerOld() { LoadInto(ApiServerOld::getMyMedals(), MDomainCache::myMedals); }

void SERVER_EVENT_GET_MY_MEDALS::CallServer() { LoadInto(ApiServer::getMyMedals(), MDomainCache::myMedals); }

// Shares its field with the bundle's `StoreOwned`, where the gifts may come without a list.
void SERVER_EVENT_GET_MY_GIFTS::CallRest() { LoadInto(ApiRest::getMyGifts(), MDomainCache::myGifts); }
void SERVER_EVENT_GET_MY_GIFTS::CallServerOld() { LoadInto(ApiServerOld::getMyGifts(), MDomainCache::myGifts); }

void SERVER_EVENT_GET_MY_GIFTS::CallServer() { LoadInto(ApiServer::getMyGifts(), MDomainCache::myGifts); }

// The preview of the shop's chests is not asked for here; the bundle's socket routine calls
// `populateShopChestsPreview` for it after its loaders have finished.
void SERVER_EVENT_GET_SHOP::CallRest() { LoadInto(ApiRest::getShop(), MDomainCache::shop); }
void SERVER_EVENT_GET_SHOP::CallServerOld() { LoadInto(ApiServerOld::getShop(), MDomainCache::shop); }

void SERVER_EVENT_GET_SHOP::CallServer() { LoadInto(ApiServer::getShop(), MDomainCache::shop); }

// The answer is a plain list, while the cache holds a `ChestDeffinitions` object, so the setter
// has to check the list and wrap it.
void SERVER_EVENT_GET_CHEST_DEFFINITIONS::CallRest() {
  LoadWith(ApiRest::getAllChestDeffinitions(), &CacheUpdate::SetChestDeffinitions);
}

void SERVER_EVENT_GET_CHEST_DEFFINITIONS::CallServerOld() {
  LoadWith(ApiServerOld::getAllChestDeffinitions(), &CacheUpdate::SetChestDeffinitions);
}

void SERVER_EVENT_GET_CHEST_DEFFINITIONS::CallServer() {
  LoadWith(ApiServer::getAllChestDeffinitions(), &CacheUpdate::SetChestDeffinitions);
}

// REST asks for the abilities without naming a belt, while both socket requests below send the
// player's. In each case the setter stores the pools and has `allAbilities` rebuilt from them.
void SERVER_EVENT_GET_ALL_ABILITIES::CallRest() {
  LoadWith(ApiRest::getAllAbilities(), &CacheUpdate::SetAbilityCatalogue);
}

void SERVER_EVENT_GET_ALL_ABILITIES::CallServerOld() {
  // The belt is read as the request is built, so a later change of belt does not alter a request
  // that is under way.
  LoadWith(ApiServerOld::getAllAbilities(PlayerBelt()), &CacheUpdate::SetAbilityCatalogue);
}

void SERVER_EVENT_GET_ALL_ABILITIES::CallServer() {
  LoadWith(ApiServer::getAllAbilities(PlayerBelt()), &CacheUpdate::SetAbilityCatalogue);
}

// The setter also reads the skins of the player's character, whose places in the catalogue change
// with the rebuild and are recorded for the undo. The player and the character must therefore be
// in the cache when the answer comes.
void SERVER_EVENT_GET_ALL_SKINS::CallRest() { LoadWith(ApiRest::getAllSkins(), &CacheUpdate::SetSkinCatalogue); }
void SERVER_EVENT_GET_ALL_SKINS::CallServerOld() {
  LoadWith(ApiServerOld::getAllSkins(PlayerBelt()), &CacheUpdate::SetSkinCatalogue);
}

void SERVER_EVENT_GET_ALL_SKINS::CallServer() {
  LoadWith(ApiServer::getAllSkins(PlayerBelt()), &CacheUpdate::SetSkinCatalogue);
}

// The only catalogue here that needs no setter: no further list is built from the belts, and no
// request names the player's belt.
void SERVER_EVENT_GET_ALL_BELTS::CallRest() { LoadInto(ApiRest::getAllBelts(), MDomainCache::allBelts); }
void SERVER_EVENT_GET_ALL_BELTS::CallServerOld() { LoadInto(ApiServerOld::getAllBelts(), MDomainCache::allBelts); }

void SERVER_EVENT_GET_ALL_BELTS::CallServer() { LoadInto(ApiServer::getAllBelts(), MDomainCache::allBelts); }

// The setter looks for the player's own character in the answer to take its belt and pool index
// from there. If it is missing, the setter throws after the pools are already stored, and the
// update has to put the former catalogue back.
void SERVER_EVENT_GET_ALL_CHARACTERS::CallRest() {
  LoadWith(ApiRest::getAllCharacters(), &CacheUpdate::SetCharacterCatalogue);
}

void SERVER_EVENT_GET_ALL_CHARACTERS::CallServerOld() {
  // The answer must hold a pool whose id is the belt of the player's character, since the setter
  // looks the character up in that pool alone.
  LoadWith(ApiServerOld::getAllCharacters(PlayerBelt()), &CacheUpdate::SetCharacterCatalogue);
}

void SERVER_EVENT_GET_ALL_CHARACTERS::CallServer() {
  LoadWith(ApiServer::getAllCharacters(PlayerBelt()), &CacheUpdate::SetCharacterCatalogue);
}

// The rank tables start here. The bundle treats them as optional, as `StoreRanks` writes them
// without a check.
void SERVER_EVENT_GET_PLAYERS_RANKS::CallRest() { LoadInto(ApiRest::getPlayersRank(), MDomainCache::playersRanks); }
void SERVER_EVENT_GET_PLAYERS_RANKS::CallServerOld() {
  LoadInto(ApiServerOld::getPlayersRank(), MDomainCache::playersRanks);
}

void SERVER_EVENT_GET_PLAYERS_RANKS::CallServer() { LoadInto(ApiServer::getPlayersRank(), MDomainCache::playersRanks); }

// The REST builder is `getCountryRanks` and the socket ones are `getCountryRank`, but every answer
// lands in `countriesRanks`.
void SERVER_EVENT_GET_COUNTRIES_RANKS::CallRest() {
  LoadInto(ApiRest::getCountryRanks(), MDomainCache::countriesRanks);
}

void SERVER_EVENT_GET_COUNTRIES_RANKS::CallServerOld() {
  LoadInto(ApiServerOld::getCountryRank(), MDomainCache::countriesRanks);
}

void SERVER_EVENT_GET_COUNTRIES_RANKS::CallServer() {
  LoadInto(ApiServer::getCountryRank(), MDomainCache::countriesRanks);
}

// Only the REST builder has the top ten in its name; the field is the same for all three.
void SERVER_EVENT_GET_PLAYERS_RANKS_WEEKLY::CallRest() {
  LoadInto(ApiRest::getTop10PlayersRankWeekly(), MDomainCache::playersWeeklyRanks);
}

void SERVER_EVENT_GET_PLAYERS_RANKS_WEEKLY::CallServerOld() {
  LoadInto(ApiServerOld::getPlayersRankWeekly(), MDomainCache::playersWeeklyRanks);
}

void SERVER_EVENT_GET_PLAYERS_RANKS_WEEKLY::CallServer() {
  LoadInto(ApiServer::getPlayersRankWeekly(), MDomainCache::playersWeeklyRanks);
}

// All three transports send the country here, in contrast to the weekly table below.
void SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS::CallRest() {
  LoadInto(ApiRest::getTop10PlayerInMyCountry(Country()), MDomainCache::playersRankInCountry);
}

void SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS::CallServerOld() {
  LoadInto(ApiServerOld::getMyCountryRanks(Country()), MDomainCache::playersRankInCountry);
}

void SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS::CallServer() {
  LoadInto(ApiServer::getMyCountryRanks(Country()), MDomainCache::playersRankInCountry);
}

// Only REST names the country. The socket builders take no argument, and their answer goes into
// the same field.
void SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY::CallRest() {
  LoadInto(ApiRest::getTop10InCountryWeeklyRanks(Country()), MDomainCache::playersRankInCountryWeekly);
}

void SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY::CallServerOld() {
  LoadInto(ApiServerOld::getCountriesRankWeekly(), MDomainCache::playersRankInCountryWeekly);
}

void SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY::CallServer() {
  LoadInto(ApiServer::getCountriesRankWeekly(), MDomainCache::playersRankInCountryWeekly);
}

// Last week's ranks have a field of their own, so loading them leaves `playersWeeklyRanks` as it
// is.
void SERVER_EVENT_GET_LAST_WEEK_RANKS::CallRest() {
  LoadInto(ApiRest::getLastWeekPlayerRanks(), MDomainCache::lastWeekRanks);
}

void SERVER_EVENT_GET_LAST_WEEK_RANKS::CallServerOld() {
  LoadInto(ApiServerOld::getLastWeekRanks(), MDomainCache::lastWeekRanks);
}

void SERVER_EVENT_GET_LAST_WEEK_RANKS::CallServer() {
  LoadInto(ApiServer::getLastWeekRanks(), MDomainCache::lastWeekRanks);
}

// As with the current week's table by country, REST sends the country and the socket requests do
// not.
void SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY::CallRest() {
  LoadInto(ApiRest::getLastWeekPlayersInCountryRanks(Country()), MDomainCache::lastWeekRanksByCountry);
}

void SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY::CallServerOld() {
  LoadInto(ApiServerOld::getLastWeekCountryRanks(), MDomainCache::lastWeekRanksByCountry);
}

void SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY::CallServer() {
  LoadInto(ApiServer::getLastWeekCountryRanks(), MDomainCache::lastWeekRanksByCountry);
}

// The last season is split like the current ranks: the players are loaded here and the countries
// by the next loader, each into its own field.
void SERVER_EVENT_GET_LAST_SEASON_PLAYERS_RANKS::CallRest() {
  LoadInto(ApiRest::getLastSeasonPlayersRank(), MDomainCache::lastSeasonPlayerRanks);
}

void SERVER_EVENT_GET_LAST_SEASON_PLAYERS_RANKS::CallServerOld() {
  LoadInto(ApiServerOld::getLastSeasonPlayersRank(), MDomainCache::lastSeasonPlayerRanks);
}

void SERVER_EVENT_GET_LAST_SEASON_PLAYERS_RANKS::CallServer() {
  LoadInto(ApiServer::getLastSeasonPlayersRank(), MDomainCache::lastSeasonPlayerRanks);
}

void SERVER_EVENT_GET_LAST_SEASON_COUNTRIES_RANKS::CallRest() {
  LoadInto(ApiRest::getLastSeasonCountriesRank(), MDomainCache::lastSeasonCountriesRanks);
}

void SERVER_EVENT_GET_LAST_SEASON_COUNTRIES_RANKS::CallServerOld() {
  LoadInto(ApiServerOld::getLastSeasonCountriesRank(), MDomainCache::lastSeasonCountriesRanks);
}

void SERVER_EVENT_GET_LAST_SEASON_COUNTRIES_RANKS::CallServer() {
  LoadInto(ApiServer::getLastSeasonCountriesRank(), MDomainCache::lastSeasonCountriesRanks);
}

// A single date and not a table, yet it takes the same path through `LoadInto`.
void SERVER_EVENT_GET_RANK_RESET_DATE::CallRest() {
  LoadInto(ApiRest::getRankResetDate(), MDomainCache::rankResetDate);
}

void SERVER_EVENT_GET_RANK_RESET_DATE::CallServerOld() {
  LoadInto(ApiServerOld::getRankResetDate(), MDomainCache::rankResetDate);
}

void SERVER_EVENT_GET_RANK_RESET_DATE::CallServer() {
  LoadInto(ApiServer::getRankResetDate(), MDomainCache::rankResetDate);
}

// Writes the field that the bundle fills from its own `getLanguages`.
void SERVER_EVENT_GET_LANGUAGES::CallRest() { LoadInto(ApiRest::getLanguages(), MDomainCache::localizations); }
void SERVER_EVENT_GET_LANGUAGES::CallServerOld() {
  LoadInto(ApiServerOld::getLanguages(), MDomainCache::localizations);
}

void SERVER_EVENT_GET_LANGUAGES::CallServer() { LoadInto(ApiServer::getLanguages(), MDomainCache::localizations); }

// Sends nothing and stores nothing: the call is finished before its start has returned. A routine
// can await it all the same, and goes on at the next frame at the earliest.
void SERVER_EVENT_GET_TRANSLATION::CallRest() { CallDone(); }

// Gives the routine a `Ref` and not a bare `this`, so the call stays alive through the frame of
// waiting even if nobody else holds it.
void SERVER_EVENT_GET_TRANSLATION::CallServerOld() { MCoroutine::Instance().Init(iCallServerOld(Ref(*this))); }

// `self` is taken by value, so it is moved into the coroutine's frame and lasts until the routine
// ends. A reference parameter could dangle after the first suspension.
Routine SERVER_EVENT_GET_TRANSLATION::iCallServerOld(Ref<SERVER_EVENT_GET_TRANSLATION> self) {
  // Puts the finish off by a frame, so `CallServerOld` has returned by the time the call is done.
  co_await NextFrame();
  self->CallDone();
}

// Finishes at once, as over REST, without the frame that the line protocol's way waits.
void SERVER_EVENT_GET_TRANSLATION::CallServer() { CallDone(); }
