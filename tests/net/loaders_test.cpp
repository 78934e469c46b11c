/*
 * Checks which cache fields the loaders fill, and that an answer of no use leaves the cache as it
 * was. The tests load an account, send further requests whose answers are real, canned or altered
 * on their way back, and look at the ending, the cache and the screens shown. Opponents does this
 * for a tournament's opponent, BundleOverSockets repeats the loading over two socket protocols in
 * real time, and Translation covers a call that sends nothing. The player has to be loaded before
 * anything that takes a snapshot or looks up a tournament.
 */
#include <fstream>
#include <thread>

#include "chests/model/chest_preview_items.h"
#include "domain/constants/constants.h"
#include "fight/commands/get_ai.h"
#include "net/loader_test.h"
#include "net/loaders/cached_records.h"
#include "net/network_manager.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Loaders : public LoaderTest {
 protected:
  /// The loader replaces its field from the server, and leaves everything alone when the answer is of no use.
  template <class Loader, class Field>
  void ExpectLoads(Field& field) {
    SCOPED_TRACE(typeid(Loader).name());
    const auto before = CacheState();
    // An empty body, an object without parram and a list holding only null each have to end as a
    // failure.
    for (const char* useless : {"", R"({"message": "No"})", R"({"parram": [null]})"}) {
      AnswerWith(useless);
      EXPECT_EQ(Await<Loader>(), Ending::Failed);
      EXPECT_TRUE(CacheState() == before);
    }
    // Without this the last useless answer would be given again in place of the server's.
    network.intercept = nullptr;
    // Load has already filled the field, so it is emptied to prove that this loader fills it. The
    // snapshots must be over by now, since the field may be the player that CacheState reads.
    field = {};
    EXPECT_EQ(Await<Loader>(), Ending::Succeeded);
    EXPECT_FALSE(field == Field());
  }
};

TEST_F(Loaders, ANewAccountAndOneAtEachBeltLoad) {
  const Json::Object newcomer{
      {"name", "Newcomer"}, {"idCharacter", "ch_33"}, {"countryName", "New Zealand"}, {"platform", "EDITOR"}};
  Load(server.Post("player/create", newcomer)["parram"]["id"].AsString());
  EXPECT_EQ(Cache::player->getCharacter()->getPoolIndex(), 2);
  EXPECT_EQ(Cache::poolCharacters->getFirst()->getId(), "white");
  EXPECT_FALSE(Cache::shopChestPreview->isEmpty());
  EXPECT_TRUE(Cache::myComics && Cache::tips);

  // Each belt's account is loaded over the one before it, so the belt read at the end has to come
  // from the newest load.
  for (const char* belt : CONSTANTS::BELTS) {
    SCOPED_TRACE(belt);
    Load(server.CreateAccount(belt, true).id);
    EXPECT_EQ(Cache::player->getBelt(), belt);
  }
}

TEST_F(Loaders, EachRankingOfTheBundleGoesToItsOwnField) {
  Load(server.CreateAccount().id);
  // Pointers to the fields, not copies of them, so the last loop reads what the second bundle left
  // there.
  const std::map<std::string, Ref<Ranks>*> fields{
      {"playerRanks", &Cache::playersRanks},
      {"countriesRanks", &Cache::countriesRanks},
      {"playerWeeklyRanks", &Cache::playersWeeklyRanks},
      {"playerInCountryRanks", &Cache::playersRankInCountry},
      {"playerInCountryWeeklyRanks", &Cache::playersRankInCountryWeekly},
      {"lastWeekPlayerWeeklyRanks", &Cache::lastWeekRanks},
      {"lastWeekPlayerInCountryWeeklyRanks", &Cache::lastWeekRanksByCountry},
      {"lastSeasonPlayersRanks", &Cache::lastSeasonPlayerRanks},
      {"lastSeasonPlayersRanksInCountry", &Cache::lastSeasonPlayerRanksInCountry},
      {"lastSeasonCountriesRanks", &Cache::lastSeasonCountriesRanks}};
  Json bundle = Bundle()["parram"];
  // Each ranking gets its own key as its id, so two swapped rankings would show: the one under
  // playerWeeklyRanks now has the id "playerWeeklyRanks" and must turn up in playersWeeklyRanks.
  for (const auto& [key, field] : fields) bundle.Set(key, Json(bundle[key]).Set("id", key));
  AnswerWith(Json().Set("parram", bundle).Dump());
  ASSERT_EQ(Await<BundleLoader>(), Ending::Succeeded);
  for (const auto& [key, field] : fields) EXPECT_EQ((*field)->getId(), key);
}

TEST_F(Loaders, ABundleMayLackOnlyRankingsAndLanguages) {
  Load(server.CreateAccount().id);
  const Json whole = Bundle()["parram"];
  for (const auto& [key, part] : whole.Members()) {
    // The search minds capitals: "countriesRanks" contains "Ranks" but "rankResetDate" does not,
    // so that key is named by itself.
    const bool optional = key.find("Ranks") != std::string::npos || key == "rankResetDate" || key == "languages";
    // Taken anew for each key, because a bundle lacking an optional part still loads and replaces
    // what the cache held.
    const auto before = CacheState();
    AnswerWith(Json().Set("parram", Json(whole).Set(key, nullptr)).Dump());
    EXPECT_EQ(Await<BundleLoader>(), optional ? Ending::Succeeded : Ending::Failed) << key;
    // A bundle is taken whole or not at all: when a required part is null, the parts that did
    // arrive must not reach the cache either.
    EXPECT_EQ(CacheState() == before, !optional) << key;
  }
}

TEST_F(Loaders, WithoutAServerThePlayerAndTheBundleFailQuietly) {
  Load(server.CreateAccount().id);
  const auto before = CacheState();
  server.Kill();
  EXPECT_EQ(Await<SERVER_EVENT_GET_MY_PLAYER>(), Ending::Failed);
  EXPECT_EQ(Await<BundleLoader>(), Ending::Failed);
  EXPECT_TRUE(CacheState() == before);
  // A failure of these two loaders puts up no error screen, unlike that of an opponent, which
  // shows an error and then a reload.
  EXPECT_THAT(screens, IsEmpty());
}

TEST_F(Loaders, TheBundlesRequestIsBuiltBeforeItsThreadStarts) {
  Load(server.CreateAccount().id);
  // The canned answer keeps a real bundle out of the cache; only the address that was asked for
  // matters here.
  AnswerWith("");
  New<BundleLoader>()->ExecuteOnThread();
  // The country in the address comes from the player. Were the address put together after
  // ExecuteOnThread returned, there would be no player left to take it from.
  Cache::player = nullptr;
  Frames(3);
  EXPECT_THAT(intercepted, ElementsAre(EndsWith("/Serbia")));
}

TEST_F(Loaders, ThePlayerIsReadWhereItArrives) {
  // One entry for each player request, so the single true expected below also proves that Load
  // asks for the player once.
  std::vector<bool> readOnArrival;
  network.beforeSending = [&](const host::HttpRequest& request) {
    if (request.url.find("player/getmy/") != std::string::npos) readOnArrival.push_back(bool(request.onArrival));
  };
  Load(server.CreateAccount("blue").id);
  EXPECT_THAT(readOnArrival, ElementsAre(true));
  EXPECT_EQ(Cache::player->getBelt(), "blue");
}

TEST_F(Loaders, EachFillsItsFieldOrLeavesTheCacheAlone) {
  Load(server.CreateAccount("green", true).id);
  ExpectLoads<SERVER_EVENT_GET_MY_ABILITIES>(Cache::myAbilities);
  ExpectLoads<SERVER_EVENT_GET_MY_CHARACTERS>(Cache::myCharacters);
  ExpectLoads<SERVER_EVENT_GET_MY_SKINS>(Cache::mySkins);
  ExpectLoads<SERVER_EVENT_GET_MY_BELTS>(Cache::myBelts);
  ExpectLoads<SERVER_EVENT_GET_MY_CHESTS>(Cache::myChests);
  ExpectLoads<SERVER_EVENT_GET_MY_FREE_CHESTS>(Cache::myFreeChests);
  ExpectLoads<SERVER_EVENT_GET_MY_MEDAL_CHESTS>(Cache::myMedalChests);
  ExpectLoads<SERVER_EVENT_GET_MY_DAILY_REWARDS>(Cache::myDailyRewards);
  // This loader is held to allElixirs although the cache also has myElixirs.
  ExpectLoads<SERVER_EVENT_GET_MY_ELIXIRS>(Cache::allElixirs);
  ExpectLoads<SERVER_EVENT_GET_MY_TOURNAMENTS>(Cache::myTournaments);
  ExpectLoads<SERVER_EVENT_GET_MY_AIS>(Cache::myAis);
  ExpectLoads<SERVER_EVENT_GET_MY_ACHIEVEMENTS>(Cache::myAchievements);
  ExpectLoads<SERVER_EVENT_GET_MY_PRESETS>(Cache::myPresets);
  ExpectLoads<SERVER_EVENT_GET_MY_MEDALS>(Cache::myMedals);
  ExpectLoads<SERVER_EVENT_GET_MY_GIFTS>(Cache::myGifts);
  ExpectLoads<SERVER_EVENT_GET_SHOP>(Cache::shop);
  ExpectLoads<SERVER_EVENT_GET_CHEST_DEFFINITIONS>(Cache::chestDeffinitions);
  ExpectLoads<SERVER_EVENT_GET_ALL_ABILITIES>(Cache::allAbilities);
  ExpectLoads<SERVER_EVENT_GET_ALL_SKINS>(Cache::allSkins);
  ExpectLoads<SERVER_EVENT_GET_ALL_BELTS>(Cache::allBelts);
  ExpectLoads<SERVER_EVENT_GET_ALL_CHARACTERS>(Cache::allCharacters);
  ExpectLoads<SERVER_EVENT_GET_PLAYERS_RANKS>(Cache::playersRanks);
  ExpectLoads<SERVER_EVENT_GET_COUNTRIES_RANKS>(Cache::countriesRanks);
  ExpectLoads<SERVER_EVENT_GET_PLAYERS_RANKS_WEEKLY>(Cache::playersWeeklyRanks);
  ExpectLoads<SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS>(Cache::playersRankInCountry);
  ExpectLoads<SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY>(Cache::playersRankInCountryWeekly);
  ExpectLoads<SERVER_EVENT_GET_LAST_WEEK_RANKS>(Cache::lastWeekRanks);
  ExpectLoads<SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY>(Cache::lastWeekRanksByCountry);
  ExpectLoads<SERVER_EVENT_GET_LAST_SEASON_PLAYERS_RANKS>(Cache::lastSeasonPlayerRanks);
  ExpectLoads<SERVER_EVENT_GET_LAST_SEASON_COUNTRIES_RANKS>(Cache::lastSeasonCountriesRanks);
  ExpectLoads<SERVER_EVENT_GET_LANGUAGES>(Cache::localizations);
  // The player is empty while its own request runs, and the next loader's snapshot needs the one
  // that this request brings back.
  ExpectLoads<SERVER_EVENT_GET_MY_PLAYER>(Cache::player);
  ExpectLoads<SERVER_EVENT_GET_RANK_RESET_DATE>(Cache::rankResetDate);
  // Thirty-three loaders with three useless answers each make ninety-nine failures, and none of
  // them may put up a screen.
  EXPECT_THAT(screens, IsEmpty());
}

class Opponents : public LoaderTest {
 protected:
  // Lets the server answer first, then notes the address and hands the opponent to the test's
  // change before the game sees it. Other requests pass through untouched.
  Opponents() {
    network.tamper = [this](const host::HttpRequest& request, host::HttpResponse& response) {
      if (request.url.find("ai/getai/") == std::string::npos) return;
      asked.push_back(request.url);
      Json opponent = Json::Parse(response.body)["parram"];
      if (change) change(opponent);
      // The answer is rebuilt with parram alone, even when no change is set.
      response.body = Json().Set("parram", opponent).Dump();
    };
  }

  // Looks the tournament up in the cache, so Load has to come first.
  Ending Fetch(const std::string& tournament) {
    return Await<SERVER_EVENT_GET_AI>(Cache::myTournaments->find(tournament));
  }

  std::function<void(Json&)> change;
  // Holds only requests that reached the server for an opponent, so its size tells a fetch from a
  // reuse.
  std::vector<std::string> asked;
};

// Of the four fetches, both for boss_blue and the first for element_blue_1 send a request; the
// fourth succeeds with the opponent already held. That makes three requests, the last of them for
// the element tournament.
TEST_F(Opponents, ALevelIsFetchedOnceButABossEveryTime) {
  Load(server.CreateAccount("blue").id);
  const Ref<Tournament> tournament = Cache::myTournaments->find("element_blue_1");
  const std::string level = tournament->getCurrentAiLevel();
  const std::string element = tournament->getElement();
  for (const char* id : {"boss_blue", "boss_blue", "element_blue_1", "element_blue_1"}) {
    ASSERT_EQ(Fetch(id), Ending::Succeeded);
  }
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_THAT(asked.back(), EndsWith("/blue/element_blue_1/" + level + "/0/" + element));
  // The key joins level, belt, element and the number 0: level "lvl4" and element "fire" would
  // give "lvl4bluefire0".
  EXPECT_EQ(Cache::currentAi->getLvl(), level + "blue" + element + "0");
}

TEST_F(Opponents, AnOpponentIsReadWhereItArrives) {
  Load(server.CreateAccount("blue").id);
  std::vector<bool> readOnArrival;
  network.beforeSending = [&](const host::HttpRequest& request) {
    if (request.url.find("ai/getai/") != std::string::npos) readOnArrival.push_back(bool(request.onArrival));
  };
  ASSERT_EQ(Fetch("normal_blue_1"), Ending::Succeeded);
  EXPECT_THAT(readOnArrival, ElementsAre(true));
  EXPECT_TRUE(Cache::currentAi && Cache::currentAi->canFight());
}

// For the final tournaments the belt's place in the address holds 0, the level is the tournament's
// id with an underscore after it, and the element is empty, which leaves a slash at the end.
TEST_F(Opponents, TheFinalTournamentsGoByProgress) {
  Load(server.CreateAccount("dan2").id);
  for (const char* id : {"d_boss_final", "normal_boss_final", "normal_boss_final"}) {
    ASSERT_EQ(Fetch(id), Ending::Succeeded);
  }
  // Two requests for three fetches: unlike boss_blue, normal_boss_final is not asked for a second
  // time.
  EXPECT_THAT(asked, ElementsAre(EndsWith("/0/d_boss_final/d_boss_final_/0/"),
                                 EndsWith("/0/normal_boss_final/normal_boss_final_/0/")));
  // The level "normal_boss_final_", then 0 in the belt's place, no element, and the final 0.
  EXPECT_EQ(Cache::currentAi->getLvl(), "normal_boss_final_00");
}

TEST_F(Opponents, OneWhoCannotFightIsAFailedRequestAndAnUnknownLookIsReplaced) {
  Load(server.CreateAccount("blue").id);
  // No opponent at all, one without a character, and one left with a single ability.
  const std::function<void(Json&)> faults[] = {
      [](Json& opponent) { opponent = nullptr; }, [](Json& opponent) { opponent.Set("character", nullptr); },
      [](Json& opponent) { opponent.Set("abilities", Json::Array{opponent["abilities"].At(0)}); }};
  for (const auto& fault : faults) {
    change = fault;
    // A refused opponent must not be kept for its tournament; otherwise the next round would reuse
    // it and its own change would never be applied.
    EXPECT_EQ(Fetch("normal_blue_1"), Ending::Unfinished);
    EXPECT_THAT(std::exchange(screens, {}), ElementsAre(testing::StartsWith("ERROR"), "reload"));
    EXPECT_FALSE(Cache::currentAi);
  }

  // An unknown equipName is no reason to refuse: the opponent is accepted and given a look the
  // game knows.
  change = [](Json& opponent) { opponent.Set("character", Json(opponent["character"]).Set("equipName", "char_x")); };
  ASSERT_EQ(Fetch("normal_blue_1"), Ending::Succeeded);
  EXPECT_EQ(Cache::currentAi->getCharacter()->getEquipName(), "char_galdrin");
}

/// The stand-in speaking one of the socket transports, in real time.
class BundleOverSockets : public LoaderTest, public testing::WithParamInterface<SERVER_TYPES> {
 protected:
  BundleOverSockets() {
    // The sockets have to be served before their ports are asked for below.
    server.ServeSockets();
    Config& config = Config::Current();
    config.serverType = GetParam();
    config.socketPort = server.LinePort();
    config.socketTrustRoot = server.TlsFolder() + "/ca.pem";
    config.socketCertificate = server.TlsFolder() + "/client.p12";
    std::ifstream password(server.TlsFolder() + "/client-password");
    // Reading by line leaves the newline out of the password.
    std::getline(password, config.socketCertificatePassword);
    config.exchangeServerAddress = {"127.0.0.1", "::1", ""};
    config.exchangePort = server.ExchangePort();
  }

  ~BundleOverSockets() override { NetworkManager::Instance().CloseAllLinks(); }

  bool LoadsInRealTime(const Ref<ServerCall>& call) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool succeeded = false;
    const Routine waiter = MCoroutine::Instance().iStart(iRun(call, succeeded));
    while (waiter.IsRunning() && std::chrono::steady_clock::now() < until) {
      Frames();
      // Socket traffic takes real time, so the loop gives way between frames instead of spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !waiter.IsRunning() && succeeded;
  }

  // Takes the call by value, so the coroutine holds its own reference to it for as long as it is
  // suspended.
  static Routine iRun(Ref<ServerCall> call, bool& succeeded) { succeeded = co_await call->Run(); }
};

INSTANTIATE_TEST_SUITE_P(, BundleOverSockets, testing::Values(SERVER_TYPES::SOCKET_OLD, SERVER_TYPES::SOCKET));

TEST_P(BundleOverSockets, ComesRecordByRecordWhileTheSplashCountsTheRecords) {
  // Load cannot be used here, since it insists on "5%" as the only screen.
  MPlayerPrefs::Instance().SetPlayerID(server.CreateAccount("green", true).id);
  ASSERT_TRUE(LoadsInRealTime(New<SERVER_EVENT_GET_MY_PLAYER>()));
  ASSERT_TRUE(LoadsInRealTime(New<BundleLoader>()));
  // Twenty steps: one to five by ones, then ten to eighty by fives.
  EXPECT_THAT(screens, ElementsAre("1%", "2%", "3%", "4%", "5%", "10%", "15%", "20%", "25%", "30%", "35%", "40%", "45%",
                                   "50%", "55%", "60%", "65%", "70%", "75%", "80%"));
  // What the single request fills and the records do not name on their own is filled as well.
  EXPECT_TRUE(Cache::myTournamentsInfo);
  EXPECT_TRUE(Cache::shopChestPreview);
  EXPECT_TRUE(Cache::poolAbilities && Cache::poolSkins && Cache::poolCharacters);
  EXPECT_TRUE(Cache::myComics && Cache::tips);
  // The lines of the player's own country's lists name the player; they still come for the player's country.
  EXPECT_EQ(Cache::playersRankInCountry->getName(), "Top Players in Serbia");
  EXPECT_EQ(Cache::playersRankInCountryWeekly->getName(), "Top Players in Serbia");
  EXPECT_EQ(Cache::lastWeekRanksByCountry->getName(), "Top Players in Serbia");
}

/// The translation sends nothing; over the line protocol it finishes a frame later, over the others at once.
class Translation : public NetTest, public testing::WithParamInterface<std::pair<SERVER_TYPES, bool>> {};

INSTANTIATE_TEST_SUITE_P(, Translation,
                         testing::Values(std::pair(SERVER_TYPES::REST, true), std::pair(SERVER_TYPES::SOCKET, true),
                                         std::pair(SERVER_TYPES::SOCKET_OLD, false)));

TEST_P(Translation, FinishesWithoutSendingAnything) {
  Config::Current().serverType = GetParam().first;
  AnswerWith("");
  const auto call = New<SERVER_EVENT_GET_TRANSLATION>();
  call->Execute();
  // Read before any frame has run, so it tells a call that ends inside Execute from one that needs
  // the next frame.
  EXPECT_EQ(call->CallFinished(), GetParam().second);
  Frames();
  EXPECT_TRUE(call->CallFinished());
  EXPECT_THAT(intercepted, IsEmpty());
}

}  // namespace
