/*
 * Pins down what each listed request of the game puts on the wire: method, path, headers and body.
 * Reads and Actions pair a request with the path and body expected of it, and Operations sends
 * them one after another to a loopback server and compares what arrived. The player has to be set
 * before the lists are built, since some requests draw on it. A separate test builds its own
 * engine as an iPhone, because two bodies differ there.
 */
#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "net/rest/api_rest.h"
#include "net/wire_test.h"
#include "social/model/facebook_user.h"
#include "support/records/cards.h"

namespace {

using Api = ApiRest;

// Hides the request's answer type behind a plain function, so that requests with different answers
// fit into one list. An operation with an empty body is expected to be a GET, so a POST without a
// body cannot be described by it.
struct Operation {
  /// Without a body it is a GET.
  template <class T>
  Operation(const Request<T>& request, std::string path, std::string body = "")
      : send([request] { request->SendRequst([](MRequest<T>&) {}); }), path(std::move(path)), body(std::move(body)) {}

  // Keeps its own copy of the request and ignores the answer, as only what is sent matters here.
  std::function<void()> send;
  // Relative to the service's root and already percent-encoded, just as it must arrive.
  std::string path;
  // Compared as text, so the order of the members and the lack of spaces count as well.
  std::string body;
};

/// The body of the player's own request, with these members after the id.
std::string Mine(const std::string& members) { return R"({"playerId":"p1",)" + members + "}"; }

// The text goes between the quotes unescaped, so it must hold no quote or backslash itself.
// Activation("s-2") gives {"playerId":"p1","elixirId":"el","parrams":"s-2"}.
std::string Activation(const std::string& parrams) { return Mine(R"("elixirId":"el","parrams":")" + parrams + '"'); }

// Arguments are encoded one by one, so a character with a meaning in an address cannot change its
// structure: in the name "a/b?c#d" the slash, question mark and hash become %2F, %3F and %23, and
// in the query's value & and = become %26 and %3D. Letters outside ASCII go as their UTF-8 bytes,
// so the ç of Curaçao becomes %C3%A7.
std::vector<Operation> Reads() {
  // An empty last argument still leaves its slash, as in "lvl3/2/" for an opponent without an
  // element. The first argument of viewProfile and viewMedals has no place in the path, whatever
  // it is.
  return {
      {Api::getAllPlayerCollections(), "init/getallmy/p1/New%20Zealand"},
      {Api::getWonBeltCollections(), "init/getwonbelt/p1"},
      {Api::ping(), "server/ping"},
      {Api::getServerList(), "server/list"},
      {Api::getAllServerList(), "server/alllist"},
      {Api::playerExists(), "player/playerexists/p1"},
      {Api::usernameExists("a/b?c#d", "::1&x=y"), "player/usernameexists/a%2Fb%3Fc%23d?ipAddress=%3A%3A1%26x%3Dy"},
      {Api::getMyPlayer(), "player/getmy/p1"},
      {Api::getMyPlayerView(), "player/getmyview/p1"},
      {Api::viewProfile("unknown", "p/2"), "player/getglobaly/p%2F2"},
      {Api::viewMedals("", "p2"), "medal/getglobaly/p2"},
      {Api::getMyAbilities(), "ability/getmy/p1"},
      {Api::getAllAbilities(), "ability/getall"},
      {Api::getMyCharacters(), "character/getmy/p1"},
      {Api::getAllCharacters(), "character/getall"},
      {Api::getMySkins(), "skin/getmy/p1"},
      {Api::getAllSkins(), "skin/getall"},
      {Api::getAllBelts(), "belt/getall"},
      {Api::getMyBelts(), "belt/getmy/p1"},
      {Api::getMyChests(), "chest/getmy/p1"},
      {Api::getMyFreeChests(), "chestfree/getmy/p1"},
      {Api::getMyMedalChests(), "chestmedal/getmy/p1"},
      {Api::getAllChestDeffinitions(), "chestdeffinition/getall"},
      {Api::getMyDailyRewards(), "dailyreward/getmy/p1"},
      {Api::getMyGifts(), "gift/getmy/p1"},
      {Api::getMyAchievements(), "achievement/getmy/p1"},
      {Api::getShop(), "shop/getmy/p1"},
      {Api::getMyElixirs(), "elixir/getmy/p1"},
      {Api::getMyTournaments(), "tournament/getmy/p1"},
      {Api::getMyPresets(), "preset/getmy/p1"},
      {Api::getMyMedals(), "medal/getmy/p1"},
      {Api::getPlayerMedals("p2"), "medal/getmy/p2"},
      {Api::getMyAis(), "ai/getmy/p1"},
      {Api::getAi("white", "n_1", "lvl3", 2, ""), "ai/getai/p1/white/n_1/lvl3/2/"},
      {Api::getAi("red", "e_1", "lvl4", 0, "fire"), "ai/getai/p1/red/e_1/lvl4/0/fire"},
      {Api::getRankResetDate(), "rank/resetdate"},
      {Api::getLastWeekPlayerRanks(), "rank/lastweek/p1"},
      {Api::getLastWeekPlayersInCountryRanks("Curaçao"), "rank/lastweekbycountry/Cura%C3%A7ao"},
      {Api::getTop10PlayerInMyCountry("Sri Lanka"), "rank/getmy/top10playersInSri%20Lanka_Global"},
      {Api::getTop10PlayersRankWeekly(), "rank/getmy/top10playersWeekly_Global"},
      {Api::getTop10InCountryWeeklyRanks("Peru"), "rank/getmy/top10playersWeeklyInPeru_Global"},
      {Api::getCountryRanks(), "rank/getmy/top10countries_Global"},
      {Api::getPlayersRank(), "rank/getmy/top10players_Global"},
      {Api::getLastSeasonPlayersRank(), "rank/getmyold/lastSeasonPlayersRankTop100Ranks"},
      {Api::getLastSeasonCountriesRank(), "rank/getmyold/lastSeasonCountriesRankTop100"},
      {Api::getTutorialFightPlayer(), "tutorial/player"},
      {Api::getTutorialFightAi(), "tutorial/ai"},
      {Api::getTutorialCharacters(), "tutorial/starters"},
      {Api::getLanguages(), "localization/languages"},
      {Api::getTranslation("{}"), "localization/translation/%7B%7D"},
      {Api::needsUpdate("Release-2.1"), "debug/needsupdate/Release-2.1"},
  };
}

// The bodies do not agree on names or types, and the rows hold them to that. The player is
// playerId in one request, id in another and playerID in fbConnect; the row of an ability and the
// number of a preset go as strings ("1", "3"), while slotRow and the shop's amounts go as numbers.
std::vector<Operation> Actions() {
  const FacebookUser user{.ID = "7", .Name = "Ana", .Email = "a@b", .Gender = "f"};
  // Shared by the three kinds of chest, which differ only in their path.
  const std::string row = R"("slotId":"s","slotRow":2)";
  // With false as the last argument a purchase goes to buywithparticles and names the particles;
  // with true it goes to buy and the currency is left out of the body.
  const std::string withLeaves = Mine(R"("id":"x","particles":"leaf")");
  // A won and a lost match send the same body, so the path alone tells them apart.
  const std::string match = Mine(R"("tournamentId":"n_1","belt":"red")");
  // Some rows hold edge cases. A missing reward is skipped without leaving an empty place, so
  // spark 10, null and drop 5 become "spark-10/drop-5", and no rewards give an empty text. A quote
  // inside a code is escaped, the word "null" for nothing to take off stays a string, and bindSkin
  // does not send the character it is given.
  return {
      {Api::addBeltWithRewards("red"), "init/addbeltwithrewards", Mine(R"("beltId":"red")")},
      {Api::overrideAccount("a", "b"), "player/overrideaccount", R"({"currentId":"a","serviceId":"b"})"},
      {Api::removeNewAccount("a"), "player/removenewaccount", R"({"id":"a"})"},
      {Api::serviceConnect("a", "b"), "player/serviceconnect", R"({"oldId":"a","newId":"b"})"},
      {Api::createNewPlayer("Ana", "ch_31", "Peru"), "player/create",
       R"({"name":"Ana","idCharacter":"ch_31","countryName":"Peru","platform":"ANDROID"})"},
      {Api::changeCountry("Sri Lanka"), "player/changecountry", Mine(R"("newCountryName":"Sri Lanka")")},
      {Api::fbConnect(user), "player/fbconnect",
       R"({"playerID":"p1","fbId":"7","fbEmail":"a@b","fbGender":"f","fbName":"Ana"})"},
      {Api::enchantAbility("fire", "ab", 1), "ability/enchant",
       R"({"id":"p1","gem":"fire","idAbility":"ab","row":"1"})"},
      {Api::enchantBlock(), "ability/block/enchant", R"({"id":"p1"})"},
      {Api::disenchant("ab", 2), "ability/disenchant", R"({"id":"p1","idAbility":"ab","row":"2"})"},
      {Api::convert("ab", 0, "wind"), "ability/convert",
       R"({"id":"p1","idAbility":"ab","row":"0","enchantment":"wind"})"},
      {Api::buyAbility("x", "diamond", true), "ability/buy", Mine(R"("id":"x")")},
      {Api::buyAbility("x", "leaf", false), "ability/buywithparticles", withLeaves},
      {Api::buyCharacter("x", "diamond", true), "character/buy", Mine(R"("id":"x")")},
      {Api::buySkin("x", "leaf", false), "skin/buywithparticles", withLeaves},
      {Api::buyElixir("x", "leaf", false), "elixir/buywithparticles", withLeaves},
      {Api::characterEnchant("ch"), "character/enchant", Mine(R"("id":"ch")")},
      {Api::skinEnchant("sk"), "skin/enchant", Mine(R"("id":"sk")")},
      {Api::equip("ch", "null", "character"), "character/equip", Mine(R"("idOn":"ch","idOff":"null")")},
      {Api::bindSkin("new", "ch", "old"), "skin/equip", Mine(R"("idOn":"new","idOff":"old")")},
      {Api::acceptItem("s", 2), "chest/getitem", Mine(row)},
      {Api::getItemFreeChest("s", 2), "chestfree/getitem", Mine(row)},
      {Api::getItemMedalChest("s", 2), "chestmedal/getitem", Mine(row)},
      {Api::buyChest("gold"), "chest/buy", Mine(R"("id":"gold")")},
      {Api::unlockWithDiamonds("s"), "chest/unlockdiamond", Mine(R"("slotId":"s")")},
      {Api::unlockWithKeys("s"), "chest/unlockkey", Mine(R"("slotId":"s")")},
      {Api::claimDailyReward("d"), "dailyreward/use", Mine(R"("itemId":"d")")},
      {Api::openGift("g"), "gift/use", Mine(R"("itemId":"g")")},
      {Api::claimAchievement("a_1"), "achievement/use", Mine(R"("itemId":"a_1")")},
      {Api::buyValute("rock", 25, false), "shop/buyvalute", Mine(R"("type":"rock","diamondAmount":25,"isAd":false)")},
      {Api::buyValutes(1, 2, 3, true), "shop/buyvalutes",
       Mine(R"("sparkAmount":1,"dropAmount":2,"leafAmount":3,"isAd":true)")},
      {Api::buyParticleBundle("red", 1), "shop/buyparticlebundle", Mine(R"("belt":"red","index":1)")},
      {Api::redeemChest("epic"), "shop/redeemchest", Mine(R"("chestType":"epic")")},
      {Api::redeemCode("a\"b"), "shop/redeemcode", Mine(R"("code":"a\"b")")},
      {Api::useLoseElixir("el", "s_1", 4, "red"), "elixir/activate", Activation("s_1-4-red")},
      {Api::useUnlockTournamentElixir("el", "s_1", "red"), "elixir/activate", Activation("s_1-red")},
      {Api::useRerollItemElixir("el", "s", 2), "elixir/activate", Activation("s-2")},
      {Api::useUpgradeChestElixir("el", "s"), "elixir/activate", Activation("s")},
      {Api::useTimeReduceElixir("el", "s"), "elixir/activate", Activation("s")},
      {Api::useWinBonusElixir("el", {New<Reward>("spark", 10), nullptr, New<Reward>("drop", 5)}), "elixir/activate",
       Activation("spark-10/drop-5")},
      {Api::useWinBonusElixir("el", {}), "elixir/activate", Activation("")},
      {Api::wonMatch("n_1", "red"), "tournament/wonmatch", match},
      {Api::loseMatch("n_1", "red"), "tournament/losematch", match},
      {Api::changePreset("1"), "preset/use", Mine(R"("itemId":"1")")},
      {Api::unlockPreset(3), "preset/buy", Mine(R"("id":"3")")},
      {Api::loadError("oops"), "debug/loaderror", Mine(R"("errorMessage":"oops")")},
      {Api::addBelt("red"), "debug/addbelt", Mine(R"("beltId":"red")")},
      {Api::getChest("wood"), "debug/addchest", Mine(R"("chestType":"wood")")},
      {Api::addMedal(), "debug/addmedal", R"({"id":"p1"})"},
  };
}

class Operations : public WireTest {
 protected:
  // Expects exactly one new request at the server for each operation, so one that sends nothing or
  // sends twice fails under its own path.
  void ExpectOnTheWire(const Operation& operation) {
    SCOPED_TRACE(operation.path);
    const std::size_t before = server.Requests().size();
    operation.send();
    Frames(2);
    // Stops here on a mismatch, because the last request in the list would then belong to an
    // earlier operation or, for the first one, not exist.
    ASSERT_EQ(server.Requests().size(), before + 1);

    LoopbackServer::Request sent = server.Requests().back();
    // The three header checks and the method all follow from this one choice.
    const bool isPost = !operation.body.empty();
    EXPECT_EQ(sent.method, isPost ? "POST" : "GET");
    EXPECT_EQ(sent.target, "/QuillmarRest/webapi/" + operation.path);
    EXPECT_EQ(sent.body, operation.body);
    EXPECT_EQ(sent.headers["Authorization"], "application/json.SixteenLetterKey");
    // An empty value stands for a header that is not expected: a GET has no body whose type it
    // could name.
    EXPECT_EQ(sent.headers["Content-Type"], isPost ? "application/json" : "");
    // Only the reads ask for a compressed answer.
    EXPECT_EQ(sent.headers["Accept-Encoding"], isPost ? "" : "gzip");
  }
};

TEST_P(Operations, EachHasItsMethodPathHeadersAndBody) {
  // The first of the reads takes its country from this player and has to send it as New%20Zealand.
  // The lists are built after this line for that reason.
  MDomainCache::player = MakePlayer(R"({"countryName": "New Zealand"})");
  for (const Operation& operation : Reads()) ExpectOnTheWire(operation);
  for (const Operation& operation : Actions()) ExpectOnTheWire(operation);
  EXPECT_THAT(screens, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Wire, Operations, BothProtocols());

TEST(ApplePhones, NameTheirPlatformAndSpellAchievementsWithDashes) {
  // Declared before the engine, so it outlives the transport whose handler writes into it.
  std::vector<std::string> bodies;
  auto transport = std::make_unique<LockstepTransport>();
  // Answers in place of a server, so the bodies are caught without any connection. It has to be
  // set before the transport is handed over to the engine.
  transport->intercept = [&](const host::HttpRequest& request) {
    bodies.push_back(request.body);
    return host::HttpResponse{.status = 200};
  };
  // Built before the requests are made, so that they are made for this platform.
  host::Engine engine({.platform = host::Platform::IPhone}, std::move(transport));

  Api::createNewPlayer("Ana", "ch_31", "Peru")->SendRequst([](auto&) {});
  Api::claimAchievement("win_10_times")->SendRequst([](auto&) {});
  engine.RunFrame();
  // The same two requests name ANDROID and keep the underscore of "a_1" in the list of actions;
  // here win_10_times must go out as win-10-times. The bodies are expected in the order of
  // sending, after a single frame.
  EXPECT_THAT(bodies, testing::ElementsAre(testing::HasSubstr(R"("IOS")"), testing::HasSubstr("win-10-times")));
}

}  // namespace
