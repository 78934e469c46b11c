/*
 * Fills the domain cache with the player's records in one of two ways. Over REST, `PrepareRequest`
 * builds one big request, `CallServerOptimized` sends it, and `onSuccess` writes the answer
 * through a single `CacheUpdate`, so that a bad part rolls back the fields already set. Over the
 * sockets, `iCallServerOld` starts a loader for each record, as `kSentTogether` lists them,
 * gathers them in the order of `kAwaited`, and then adds what no loader brings. Both ways need
 * `Cache::player` and work out its final values after everything else is stored.
 */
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

// Has to run before `StoreCatalogues`, which builds on the owned records. `SetRequired` throws at
// the first part that is missing, and the parts after it are then not written at all.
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
  // Fills `allElixirs` too, which is built from the owned elixirs.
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
  // `Set` does not check the value, so a table that is missing from the answer still replaces the
  // former one, and no old ranks are left beside new ones.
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

// Each of the three setters stores its pools and then has `MDomainAccess` rebuild the full list
// from them; the belts need no such step.
void StoreCatalogues(CacheUpdate& update, const PlayerInit& bundle) {
  update.SetAbilityCatalogue(bundle.getAllAbilities());
  update.SetSkinCatalogue(bundle.getAllSkins());
  update.SetRequired(Cache::allBelts, bundle.getAllBelts());
  update.SetCharacterCatalogue(bundle.getAllCharacters());
  // The preview is written by `populateShopChestsPreview` and not by `Set`, so its former value
  // has to be recorded by hand before that call.
  update.Keep(Cache::shopChestPreview);
  MDomainAccess::Instance().populateShopChestsPreview();
}

using MakeLoader = Ref<CacheLoader> (*)();

// Gives every loader type a plain function of the same signature, so that a constexpr table can
// hold them all.
template <class Loader>
Ref<CacheLoader> Make() {
  return New<Loader>();
}

// Tells a loader's type by a cast that comes out empty for any other type.
template <class Loader>
bool Is(const Ref<CacheLoader>& loader) {
  return bool(loader.As<Loader>());
}

/// Over the sockets the bundle comes as one request for each record, all sent at once, in this order.
constexpr std::array<MakeLoader, 34> kSentTogether = {
    &Make<SERVER_EVENT_GET_MY_DAILY_REWARDS>,
    &Make<SERVER_EVENT_GET_MY_GIFTS>,
    &Make<SERVER_EVENT_GET_MY_CHESTS>,
    &Make<SERVER_EVENT_GET_MY_SKINS>,
    &Make<SERVER_EVENT_GET_MY_BELTS>,
    &Make<SERVER_EVENT_GET_MY_CHARACTERS>,
    &Make<SERVER_EVENT_GET_MY_ABILITIES>,
    &Make<SERVER_EVENT_GET_CHEST_DEFFINITIONS>,
    &Make<SERVER_EVENT_GET_MY_FREE_CHESTS>,
    &Make<SERVER_EVENT_GET_MY_MEDAL_CHESTS>,
    &Make<SERVER_EVENT_GET_MY_ELIXIRS>,
    &Make<SERVER_EVENT_GET_MY_TOURNAMENTS>,
    &Make<SERVER_EVENT_GET_MY_TOURNAMENTS_INFO>,
    &Make<SERVER_EVENT_GET_MY_AIS>,
    &Make<SERVER_EVENT_GET_MY_ACHIEVEMENTS>,
    &Make<SERVER_EVENT_GET_MY_PRESETS>,
    &Make<SERVER_EVENT_GET_MY_MEDALS>,
    &Make<SERVER_EVENT_GET_PLAYERS_RANKS>,
    &Make<SERVER_EVENT_GET_COUNTRIES_RANKS>,
    &Make<SERVER_EVENT_GET_PLAYERS_RANKS_WEEKLY>,
    &Make<SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY>,
    &Make<SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS>,
    &Make<SERVER_EVENT_GET_LAST_WEEK_RANKS>,
    &Make<SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY>,
    &Make<SERVER_EVENT_GET_LAST_SEASON_PLAYERS_RANKS>,
    &Make<SERVER_EVENT_GET_LAST_SEASON_COUNTRIES_RANKS>,
    &Make<SERVER_EVENT_GET_RANK_RESET_DATE>,
    &Make<SERVER_EVENT_GET_SHOP>,
    &Make<SERVER_EVENT_GET_ALL_ABILITIES>,
    &Make<SERVER_EVENT_GET_ALL_SKINS>,
    &Make<SERVER_EVENT_GET_ALL_BELTS>,
    &Make<SERVER_EVENT_GET_ALL_CHARACTERS>,
    &Make<SERVER_EVENT_GET_LANGUAGES>,
    &Make<SERVER_EVENT_GET_TRANSLATION>,
};

// Marks a loader after which the splash stays as it is.
constexpr int kNoPercent = 0;

/// One of them, and what the splash shows once it has finished.
struct Awaited {
  // A test and not a loader, since the loaders are made only when the routine runs, while this
  // table is a constant.
  bool (*is)(const Ref<CacheLoader>&);
  int percent = kNoPercent;
};

// Ties a loader type to its percentage. `After<SERVER_EVENT_GET_MY_CHARACTERS>(5)` moves the
// splash to 5; `After<SERVER_EVENT_GET_MY_ABILITIES>()`, next in the table, leaves it there until
// the daily rewards bring it to 10.
template <class Loader>
constexpr Awaited After(int percent = kNoPercent) {
  return {&Is<Loader>, percent};
}

/// They are awaited one at a time in this order, which is not the order of sending.
constexpr std::array<Awaited, 34> kAwaited = {
    After<SERVER_EVENT_GET_MY_CHESTS>(2),
    After<SERVER_EVENT_GET_MY_SKINS>(3),
    After<SERVER_EVENT_GET_MY_BELTS>(4),
    After<SERVER_EVENT_GET_MY_CHARACTERS>(5),
    After<SERVER_EVENT_GET_MY_ABILITIES>(),
    After<SERVER_EVENT_GET_MY_DAILY_REWARDS>(10),
    After<SERVER_EVENT_GET_CHEST_DEFFINITIONS>(),
    After<SERVER_EVENT_GET_MY_FREE_CHESTS>(15),
    After<SERVER_EVENT_GET_MY_MEDAL_CHESTS>(20),
    After<SERVER_EVENT_GET_MY_ELIXIRS>(25),
    After<SERVER_EVENT_GET_MY_TOURNAMENTS>(),
    After<SERVER_EVENT_GET_MY_TOURNAMENTS_INFO>(),
    After<SERVER_EVENT_GET_MY_ACHIEVEMENTS>(30),
    After<SERVER_EVENT_GET_MY_PRESETS>(),
    After<SERVER_EVENT_GET_MY_MEDALS>(35),
    After<SERVER_EVENT_GET_MY_GIFTS>(),
    After<SERVER_EVENT_GET_MY_AIS>(40),
    After<SERVER_EVENT_GET_SHOP>(),
    After<SERVER_EVENT_GET_LANGUAGES>(),
    After<SERVER_EVENT_GET_TRANSLATION>(45),
    After<SERVER_EVENT_GET_ALL_ABILITIES>(50),
    After<SERVER_EVENT_GET_ALL_SKINS>(55),
    After<SERVER_EVENT_GET_ALL_BELTS>(60),
    After<SERVER_EVENT_GET_ALL_CHARACTERS>(65),
    After<SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY>(70),
    After<SERVER_EVENT_GET_COUNTRIES_RANKS>(),
    After<SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS>(),
    After<SERVER_EVENT_GET_RANK_RESET_DATE>(75),
    After<SERVER_EVENT_GET_PLAYERS_RANKS_WEEKLY>(),
    After<SERVER_EVENT_GET_LAST_WEEK_RANKS>(),
    After<SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY>(),
    After<SERVER_EVENT_GET_LAST_SEASON_PLAYERS_RANKS>(),
    After<SERVER_EVENT_GET_LAST_SEASON_COUNTRIES_RANKS>(80),
    After<SERVER_EVENT_GET_PLAYERS_RANKS>(),
};

// Runs inside `CacheUpdate::Apply`, which catches what a step throws and puts the recorded fields
// back. The comics and the tips are not taken from the bundle but made here, within the same
// update.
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

// Only builds the request and leaves it in the field, so it has to run before
// `CallServerOptimized`, which takes it from there.
void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::PrepareRequest() {
  request = ApiRest::getAllPlayerCollections();
  // Half a megabyte of records: read on the main thread, it would hold up the frame that it comes in by tens of
  // milliseconds.
  request->ReadOnArrival();
}

void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::CallServerOptimized() {
  const auto succeed = [this](auto& answered) { onSuccess(answered.getParram()); };
  // Taking the request out of the field avoids a ring: its success action holds a reference to
  // this call, which would otherwise hold the request in turn. The failure action goes straight to
  // `Fail`, past the message and the reload of `RequestFailed`.
  Send(std::exchange(request, nullptr), succeed, [this](auto&) { Fail(); });
}

// Succeeds only if there is a bundle and the whole of it could be stored. Success ends in
// `ThreadDone` and not in `CallDone`, which is left to `CallBack`.
void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::onSuccess(const Ref<PlayerInit>& bundle) {
  if (bundle && CacheUpdate::Apply([&](CacheUpdate& update) { Store(update, *bundle); })) {
    ThreadDone();
  } else {
    Fail();
  }
}

// Finishes the call in either case, but moves the splash only if the call has not failed.
void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::CallBack() {
  if (!CallFailed() && NetHooks::setLoadingPercent) NetHooks::setLoadingPercent(kLoadedPercent);
  CallDone();
}

// Returns while the loaders are still being awaited; it is the routine that finishes this call.
void SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::CallSockets() { MCoroutine::Instance().Init(iCallServerOld()); }

// All the requests go out before the first wait, so the server's answers may overlap, and the loop
// after it only gathers the results and moves the splash. `loaders` lives in the routine and keeps
// the calls at hand until the last one has been awaited.
Routine SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS::iCallServerOld() {
  if (NetHooks::setLoadingPercent) NetHooks::setLoadingPercent(1);
  std::vector<Ref<CacheLoader>> loaders;
  for (const MakeLoader make : kSentTogether) loaders.push_back(make());
  for (const auto& loader : loaders) loader->Execute();
  bool loaded = true;
  for (const Awaited& awaited : kAwaited) {
    // Searches by type, as the two tables differ in order: the daily rewards are sent first but
    // awaited sixth. A loader that is added to `kAwaited` must therefore be in `kSentTogether`
    // too, or the throw below is reached.
    const auto found = std::ranges::find_if(loaders, awaited.is);
    if (found == loaders.end()) throw std::logic_error("A loader of the bundle is awaited but never sent");
    // Each await lasts at least until the next frame, so the 34 of them take no fewer than 34
    // frames, even if all the answers are in. It stands before the `&&` below, because `loaded &&
    // co_await` would skip the remaining waits after one failure.
    const bool succeeded = co_await (*found)->Finished();
    loaded = loaded && succeeded;
    if (awaited.percent != kNoPercent && NetHooks::setLoadingPercent) NetHooks::setLoadingPercent(awaited.percent);
  }
  // Unlike the bundle, this way once left the player's final values, the shop's chest preview and the tournaments'
  // summary unset, and so wrong stats, an empty preview and an all-progress screen that fails to open.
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
  // The splash stays at the last percentage: the 5 % of the single request belongs to it alone.
  CallDone();
}
