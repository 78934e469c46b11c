/*
 * Checks which game server the client ends up talking to. Server lists arrive over REST or are
 * written as JSON text into the player preferences, and NetworkManager, the preferences and the
 * REST calls then work from that text. The Production tests send real requests to a loopback HTTPS
 * server, while the Servers tests set canned answers and look at the preferences afterwards.
 * Preferences, manager and configuration are singletons, so a test stores its list or settings
 * before it swaps servers or sends a call.
 */
#include "host/storage/settings_reader.h"
#include "net/network_manager.h"
#include "net/rest/api_rest.h"
#include "net/servers/server_connection.h"
#include "net/wire_test.h"

namespace {

// The second server's id and name are both "brazil" and its region is "america"; the tests look it
// up by these.
Json ListWith(const Ref<ServerLocation>& first, const std::string& otherDomain = "br.example") {
  const auto other = New<ServerLocation>("america", "brazil", "192.0.2.30", "::", otherDomain);
  return ServerLocationsNonGeneric({first, other}).ToJson();
}

class Servers : public NetTest {
 protected:
  // The text is stored unparsed in both lists, so a test can also store broken JSON.
  void StoreLists(const std::string& text) {
    prefs.SetServersJson(text);
    prefs.SetAllServersJson(text);
  }

  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
};

using Production = WireTest;

TEST_P(Production, FetchesTheListsAndReachesAnotherPlayersServer) {
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  // Both servers share one host, so the loopback server receives the calls for either, and the
  // prefix "/other" in a request's path shows that the second was chosen.
  const Json list = ListWith(prefs.MAIN_SERVER, prefs.MAIN_SERVER->getDomain() + "/other");
  respond = [&](const auto&) { return LoopbackServer::Answer{.body = Json().Set("parram", list).Dump()}; };

  NetworkManager& manager = NetworkManager::Instance();
  const Routine fetch = manager.RequestServers();
  Frames(kPatienceFrames);
  EXPECT_FALSE(fetch.IsRunning());
  EXPECT_TRUE(manager.gotAllServers);
  // Only the value of "parram" is stored, without the envelope around it.
  EXPECT_THAT(*prefs.GetServersJson(), testing::StartsWith(R"({"collection":[{"id":"main","region":"europe","name")"));
  EXPECT_EQ(prefs.GetAllServersJson(), prefs.GetServersJson());

  manager.InitServers();
  ApiRest::viewProfile("brazil", "p2")->SendRequst([](auto&) {});
  Frames(2);
  // The fetch was recorded earlier, so the profile call is the last request.
  EXPECT_EQ(server.Requests().back().target, "/other/QuillmarRest/webapi/player/getglobaly/p2");
}

TEST_P(Production, NeverSendsPlainHttpToAServerWithoutADomain) {
  LoopbackServer plain([](const auto&) { return LoopbackServer::Answer{.body = R"({"parram": {}})"}; });
  Config::Current().localPort = plain.Port();
  const auto bare = New<ServerLocation>("america", "brazil", "127.0.0.1", "::", "");
  const std::string list = ServerLocationsNonGeneric({MPlayerPrefs::Instance().MAIN_SERVER, bare}).ToJson().Dump();
  MPlayerPrefs::Instance().SetAllServersJson(list);
  NetworkManager::Instance().InitServers();

  std::vector<std::string> endings;
  const auto succeeded = [&](auto&) { endings.push_back("answered"); };
  const auto failed = [&](auto&) { endings.push_back("failed"); };
  ApiRest::viewProfile("brazil", "p2")->SendRequst(succeeded, failed);
  ApiRest::viewMedals("brazil", "p2")->SendRequst(succeeded, failed);
  Frames(kPatienceFrames);
  // Each call reports its failure exactly once, and neither is sent to the main server instead.
  EXPECT_THAT(endings, testing::ElementsAre("failed", "failed"));
  EXPECT_THAT(plain.Requests(), testing::IsEmpty());
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Wire, Production, testing::Values(LoopbackServer::Protocol::Https));

TEST_F(Servers, AFailedFetchEndsWithoutListsAndAnEmptyAnswerKeepsTheOldOnes) {
  NetworkManager& manager = NetworkManager::Instance();
  // With the menus up, a failed request would reload the game.
  menusExist = false;
  StoreLists("old");
  AnswerWith("", 500);
  const Routine fetch = manager.RequestServers();
  Frames(kPatienceFrames);
  EXPECT_FALSE(fetch.IsRunning());
  EXPECT_FALSE(manager.gotAllServers);

  // An answer without lists still counts as got, but leaves the stored text as it was.
  AnswerWith(R"({"parram": {}})");
  manager.RequestServers();
  Frames(kPatienceFrames);
  EXPECT_TRUE(manager.gotAllServers);
  EXPECT_EQ(prefs.GetServersJson(), "old");
}

TEST_F(Servers, ProductionAlwaysComesBackToTheMainServer) {
  StoreLists(ListWith(prefs.MAIN_SERVER).Dump());
  NetworkManager& manager = NetworkManager::Instance();
  // "brazil" is in the stored list, so even a swap that could find its server must end at the main
  // one.
  for (const char* name : {"brazil", "unknown"}) manager.SwapByName(name);
  for (const char* region : {"america", "unknown"}) manager.SwapByRegion(region);
  EXPECT_EQ(manager.Server()->getId(), "main");
  EXPECT_EQ(prefs.ServerName(), "main");
  EXPECT_EQ(prefs.Region(), "europe");
}

TEST_F(Servers, AStoredListCountsOnlyWithTheMainServerUnchanged) {
  StoreLists(ListWith(prefs.MAIN_SERVER).Dump());
  prefs.SetRegion("europe");
  prefs.ResetServersForProduction();
  EXPECT_EQ(prefs.GetServers().size(), 2u);

  // Same id and IPv4 address as the built-in main server, but another domain: that alone makes the
  // whole list unusable.
  const auto moved = ServerLocation::BuiltIn("main", {prefs.MAIN_SERVER->getIpv4(), "::", "elsewhere.example"});
  const std::string unusable[] = {ListWith(moved).Dump(), "{", "{}", "null", R"({"collection": [null]})"};
  for (const std::string& text : unusable) {
    StoreLists(text);
    // Stops the test here on another size, as the next line reads element 0.
    ASSERT_EQ(prefs.GetAllServers().size(), 1u) << text;
    EXPECT_EQ(prefs.GetAllServers()[0], prefs.MAIN_SERVER);
    prefs.ResetServersForProduction();
    EXPECT_FALSE(prefs.GetAllServersJson());
    EXPECT_EQ(prefs.Region(), "");
  }
}

TEST_F(Servers, AServerIsFoundByItsNameWhateverItsId) {
  std::string list = ListWith(prefs.MAIN_SERVER).Dump();
  const std::string id = R"("id":"brazil")";
  // Without a match, the replace below would throw for a position past the end.
  ASSERT_NE(list.find(id), std::string::npos);
  StoreLists(list.replace(list.find(id), id.size(), R"("id":"br-7")"));
  prefs.SetServerName("brazil");
  EXPECT_TRUE(prefs.ServerNameExists());
  EXPECT_TRUE(prefs.ServerNameExistsAll());
  // The region comes from the list entry with this name: "brazil" gives "america", although its id
  // is now "br-7".
  prefs.SetServerRegion(ServerLocations(prefs.GetAllServers()), "brazil");
  EXPECT_EQ(prefs.Region(), "america");
}

TEST_F(Servers, TheSettingsChooseTheDevelopmentServer) {
  host::SettingsReader settings(Json::Parse(R"({"dev": true, "devServerDomain": "test.example"})"));
  Config::Current().Read(settings);
  AnswerWith("");
  // The name asked for does not matter here: the development server from the settings is used.
  NetworkManager::Instance().SwapByName("machine-two");
  ApiRest::ping()->SendRequst([](auto&) {});
  Frames();
  EXPECT_THAT(intercepted, testing::ElementsAre("https://test.example/QuillmarRest/webapi/server/ping"));
  EXPECT_EQ(prefs.ServerName(), "development");

  // 70000 is above 65535, the highest port, and must be refused rather than wrapped to 4464.
  host::SettingsReader badPort(Json::Parse(R"({"localPort": 70000})"));
  EXPECT_THROW(Config::Current().Read(badPort), std::runtime_error);
}

}  // namespace
