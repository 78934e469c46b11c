// The game connected to the stand-in server, and a way to tell whether the cache has been touched.
#pragma once

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/core/clock.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "support/net_test.h"
#include "support/standin_server.h"

class LoaderTest : public NetTest {
 protected:
  using Cache = MDomainCache;
  using BundleLoader = SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS;

  LoaderTest() {
    host::clock::SetSource([this] { return server.Now(); });
    Config::Current().UseLocalServer(server.Port());
  }

  void Load(const std::string& playerId) {
    MPlayerPrefs::Instance().SetPlayerID(playerId);
    ASSERT_EQ(Await<SERVER_EVENT_GET_MY_PLAYER>(), Ending::Succeeded);
    ASSERT_EQ(Await<BundleLoader>(), Ending::Succeeded);
    // Takes the screens away as it checks them, so a second Load, or a test that later expects
    // none, starts from an empty list.
    EXPECT_THAT(std::exchange(screens, {}), testing::ElementsAre("5%"));
  }

  Json Bundle() const { return server.Get("init/getallmy/" + MPlayerPrefs::Instance().PlayerId() + "/Serbia"); }

  /// Equal for as long as every loaded field holds the same object and the player's items keep their places.
  static auto CacheState() {
    const Ref<Character> character = Cache::player->getCharacter();
    // Indexes are copied as numbers because they belong to the items, where a change would leave
    // the pointers below equal.
    std::vector<int> places{character->getBeltIndex(), character->getPoolIndex()};
    for (const Ref<Skin>& skin : character->getSkins()) {
      places.insert(places.end(), {skin->getBeltIndex(), skin->getPoolIndex()});
    }
    // The tuple copies the fields, so a snapshot stays as it was while a load replaces them; a
    // field left out here can change unnoticed.
    return std::tuple(places, Cache::player, Cache::myAbilities, Cache::myBelts, Cache::myCharacters, Cache::myChests,
                      Cache::myDailyRewards, Cache::myFreeChests, Cache::myMedalChests, Cache::myElixirs,
                      Cache::mySkins, Cache::myTournaments, Cache::myTournamentsInfo, Cache::myAis, Cache::myGifts,
                      Cache::myAchievements, Cache::myPresets, Cache::myMedals, Cache::chestDeffinitions,
                      Cache::allBelts, Cache::poolSkins, Cache::poolCharacters, Cache::poolAbilities, Cache::allSkins,
                      Cache::allAbilities, Cache::allCharacters, Cache::allElixirs, Cache::shop,
                      Cache::shopChestPreview, Cache::rankResetDate, Cache::playersRanks, Cache::countriesRanks,
                      Cache::playersRankInCountry, Cache::playersRankInCountryWeekly, Cache::playersWeeklyRanks,
                      Cache::lastWeekRanks, Cache::lastWeekRanksByCountry, Cache::lastSeasonPlayerRanks,
                      Cache::lastSeasonPlayerRanksInCountry, Cache::lastSeasonCountriesRanks, Cache::localizations,
                      Cache::myComics, Cache::tips);
  }

  StandinServer server;
};
