#include "net/loaders/bundle_loader.h"

#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player_init.h"
#include "fight/model/tips.h"
#include "framework/events/coroutine.h"
#include "net/hooks.h"
#include "net/loaders/cache_update.h"
#include "net/loaders/cached_records.h"
#include "net/loaders/collection_loaders.h"
#include "net/rest/api_rest.h"
#include "progression/model/comic.h"

namespace {

using Cache = MDomainCache;

constexpr int kLoadedPercent = 5;

void StoreOwned(CacheUpdate& update, const PlayerInit& bundle) {
  update.SetRequired(Cache::myDailyRewards, bundle.getMyDailyRewards());
  update.SetRequired(Cache::myChests, bundle.getMyChests());
  update.SetRequired(Cache::mySkins, bundle.getMySkins());
  update.SetRequired(Cache::myBelts, bundle.getMyBelts());
  update.SetRequired(Cache::myCharacters, bundle.getMyCharacters());
  update.SetRequired(Cache::myAbilities, bundle.getMyAbilities());
  update.SetChestDeffinitions(bundle.getChestDeffinitions());
  update.SetRequired(Cache::myFreeChests, bundle.getMyFreeChests());
  update.SetRequired(Cache::myMedalChests, bundle.getMyMedalChests());
  update.SetElixirs(bundle.getMyElixirs());
  update.SetRequired(Cache::myTournaments, bundle.getMyTournaments());
  update.SetRequired(Cache::myTournamentsInfo, bundle.getMyTournamentsInfo());
  update.SetRequired(Cache::myAis, bundle.getMyAis());
  update.SetRequired(Cache::myAchievements, bundle.getMyAchievements());
  update.SetRequired(Cache::myPresets, bundle.getMyPresets());
  update.SetRequired(Cache::myMedals, bundle.getMyMedals());
  // The gifts may come without a list, which their notice reads as none.
  update.Set(Cache::myGifts, CacheUpdate::Required(bundle.getMyGifts()));
  update.SetRequired(Cache::shop, bundle.getMyShop());
}

/// Any of these may be missing.
void StoreRanks(CacheUpdate& update, const PlayerInit& bundle) {
  update.Set(Cache::playersRanks, bundle.getPlayerRanks());
  update.Set(Cache::playersRankInCountry, bundle.getPlayerInCountryRanks());
  update.Set(Cache::playersWeeklyRanks, bundle.getPlayerWeeklyRanks());
  update.Set(Cache::countriesRanks, bundle.getCountriesRanks());
  update.Set(Cache::playersRankInCountryWeekly, bundle.getPlayerInCountryWeeklyRanks());
  update.Set(Cache::lastWeekRanks, bundle.getLastWeekPlayerWeeklyRanks());
  update.Set(Cache::lastWeekRanksByCountry, bundle.getLastWeekPlayerInCountryWeeklyRanks());
  update.Set(Cache::lastSeasonPlayerRanks, bundle.getLastSeasonPlayersRanks());
  update.Set(Cache::lastSeasonPlayerRanksInCountry, bundle.getLastSeasonPlayersRanksInCountry());
  update.Set(Cache::lastSeasonCountriesRanks, bundle.getLastSeasonCountriesRanks());
  update.Set(Cache::rankResetDate, bundle.getRankResetDate());
}

void StoreCatalogues(CacheUpdate& update, const PlayerInit& bundle) {
  update.SetAbilityCatalogue(bundle.getAllAbilities());
  update.SetSkinCatalogue(bundle.getAllSkins());
  update.SetRequired(Cache::allBelts, bundle.getAllBelts());
  update.SetCharacterCatalogue(bundle.getAllCharacters());
  update.Keep(Cache::shopChestPreview);
  MDomainAccess::Instance().populateShopChestsPreview();
}

void Store(CacheUpdate& update, const PlayerInit& bundle) {
  StoreOwned(update, bundle);
  StoreRanks(update, bundle);
  StoreCatalogues(update, bundle);
  update.Set(Cache::localizations, bundle.getLanguages());
  update.Set(Cache::myComics, New<Comics>()->Init());
  update.Set(Cache::tips, New<Tips>());
  // Last, as it cannot be undone.
  Cache::player->calculateFinalValues();
}

}  // namespace

void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::PrepareRequest() { request = ApiRest::getAllPlayerCollections(); }

void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::CallServerOptimized() {
  const auto succeed = [this](auto& answered) { onSuccess(answered.getParram()); };
  Send(std::exchange(request, nullptr), succeed, [this](auto&) { Fail(); });
}

void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::onSuccess(const Ref<PlayerInit>& bundle) {
  if (bundle && CacheUpdate::Apply([&](CacheUpdate& update) { Store(update, *bundle); })) {
    ThreadDone();
  } else {
    Fail();
  }
}

void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::CallBack() {
  if (!CallFailed() && NetHooks::setLoadingPercent) NetHooks::setLoadingPercent(kLoadedPercent);
  CallDone();
}

void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::CallSockets() { MCoroutine::Instance().Init(iCallServerOld()); }

Routine SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::iCallServerOld() {
  if (NetHooks::setLoadingPercent) NetHooks::setLoadingPercent(1);
  // All are sent at once, and awaited in turn. Each has a command of its own, so each finishes, and with the
  // catalogues and the tournaments' summary as well.
  const std::vector<Ref<CacheLoader>> loaders = {New<SERVER_EVENT_GET_MY_DAILY_REWARDS>(),
                                                 New<SERVER_EVENT_GET_MY_GIFTS>(),
                                                 New<SERVER_EVENT_GET_MY_CHESTS>(),
                                                 New<SERVER_EVENT_GET_MY_SKINS>(),
                                                 New<SERVER_EVENT_GET_MY_BELTS>(),
                                                 New<SERVER_EVENT_GET_MY_CHARACTERS>(),
                                                 New<SERVER_EVENT_GET_MY_ABILITIES>(),
                                                 New<SERVER_EVENT_GET_CHEST_DEFFINITIONS>(),
                                                 New<SERVER_EVENT_GET_MY_FREE_CHESTS>(),
                                                 New<SERVER_EVENT_GET_MY_MEDAL_CHESTS>(),
                                                 New<SERVER_EVENT_GET_MY_ELIXIRS>(),
                                                 New<SERVER_EVENT_GET_MY_TOURNAMENTS>(),
                                                 New<SERVER_EVENT_GET_MY_TOURNAMENTS_INFO>(),
                                                 New<SERVER_EVENT_GET_MY_AIS>(),
                                                 New<SERVER_EVENT_GET_MY_ACHIEVEMENTS>(),
                                                 New<SERVER_EVENT_GET_MY_PRESETS>(),
                                                 New<SERVER_EVENT_GET_MY_MEDALS>(),
                                                 New<SERVER_EVENT_GET_PLAYERS_RANKS>(),
                                                 New<SERVER_EVENT_GET_COUNTRIES_RANKS>(),
                                                 New<SERVER_EVENT_GET_PLAYERS_RANKS_WEEKLY>(),
                                                 New<SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY>(),
                                                 New<SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS>(),
                                                 New<SERVER_EVENT_GET_LAST_WEEK_RANKS>(),
                                                 New<SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY>(),
                                                 New<SERVER_EVENT_GET_LAST_SEASON_PLAYERS_RANKS>(),
                                                 New<SERVER_EVENT_GET_LAST_SEASON_COUNTRIES_RANKS>(),
                                                 New<SERVER_EVENT_GET_RANK_RESET_DATE>(),
                                                 New<SERVER_EVENT_GET_SHOP>(),
                                                 New<SERVER_EVENT_GET_ALL_ABILITIES>(),
                                                 New<SERVER_EVENT_GET_ALL_SKINS>(),
                                                 New<SERVER_EVENT_GET_ALL_BELTS>(),
                                                 New<SERVER_EVENT_GET_ALL_CHARACTERS>(),
                                                 New<SERVER_EVENT_GET_LANGUAGES>(),
                                                 New<SERVER_EVENT_GET_TRANSLATION>()};
  for (const auto& loader : loaders) loader->Execute();
  bool loaded = true;
  for (const auto& loader : loaders) {
    const bool succeeded = co_await loader->Finished();
    loaded = loaded && succeeded;
  }
  const bool stored = loaded && CacheUpdate::Apply([](CacheUpdate& update) {
                        update.Set(Cache::myComics, New<Comics>()->Init());
                        update.Set(Cache::tips, New<Tips>());
                        update.Keep(Cache::shopChestPreview);
                        MDomainAccess::Instance().populateShopChestsPreview();
                      });
  if (stored) {
    Cache::player->calculateFinalValues();
  } else {
    Fail();
  }
  CallBack();
}
