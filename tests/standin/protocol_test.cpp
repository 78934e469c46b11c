#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "standin_test.h"

namespace {

using Protocol = StandinTest;

// The raw requests in these tests need this prefix, while the paths given to Get and Post of the
// server helper go without it.
constexpr const char* kBase = "/QuillmarRest/webapi/";

// Throws when no answer came, so that a dead connection is not mistaken for a refusal. A refusal
// has status 200 too and is told apart by its body.
Json Answer(const httplib::Result& result) {
  if (!result) throw std::runtime_error("No answer");
  EXPECT_EQ(result->status, 200);
  return Json::Parse(result->body);
}

TEST_F(Protocol, BadInputIsRefusedAndChangesNothing) {
  PlayAt("yellow");
  // Taken before the bad requests and compared whole at the end, so a change by one of them shows
  // even if its refusal was worded correctly.
  const Json before = Json::Array{My("player"), My("tournament"), My("chest"), My("elixir")};
  // Takes Json and not strings, so that a row can send the number 7 where an id belongs.
  const auto win = [&](Json story, Json belt) {
    return Fields{{"playerId", id}, {"tournamentId", story}, {"belt", belt}};
  };
  // A row holds the operation, its body and words that the refusal must contain. The words matter:
  // they show that the request failed for the reason the row is about. The id made of quotes has
  // to be looked up as plain text and match no player.
  const std::vector<std::tuple<std::string, Json, std::string>> actions{
      {"tournament/wonmatch", win(7, "yellow"), "tournamentId"},
      {"tournament/wonmatch", win("normal_yellow_9", "yellow"), "Unknown tournament"},
      {"tournament/wonmatch", win("normal_yellow_1", "pink"), "Unknown belt"},
      {"tournament/wonmatch", win("normal_orange_1", "orange"), "another belt"},
      {"tournament/wonmatch", win("boss_yellow", "yellow"), "more medals"},
      {"tournament/wonmatch", Json::Array{1, 2}, "not a JSON object"},
      {"tournament/losematch", Fields{{"playerId", nullptr}, {"tournamentId", "boss_white"}, {"belt", "white"}},
       "playerId"},
      {"debug/addmedal", Fields{{"id", "' OR '1'='1"}}, "Unknown player"},
      {"debug/addchest", Fields{{"playerId", id}, {"chestType", "dragon"}}, "No slot"},
      {"debug/addchest", Fields{{"playerId", id}, {"chestType", "diamond"}}, "Unknown chest"},
      {"debug/addbelt", Fields{{"playerId", id}, {"beltId", "bl_11"}}, "past that belt"},
      {"debug/loaderror", Fields{{"errorMessage", std::string(100'000, 'x')}}, "too large"},
      {"player/create", Newcomer("abc"), "letters or digits"},
      {"player/create", Newcomer("two words"), "letters or digits"},
      {"player/create", Newcomer("TESTER1"), "taken"},
      {"player/create", Newcomer("IronHeron"), "taken"},
      {"player/create", Newcomer("Cheater", "ch_11"), "not a starter"},
      {"player/changecountry", Fields{{"playerId", id}, {"newCountryName", "../x"}}, "not a country"},
      {"player/getmy/" + id, Fields{}, "Unknown operation"},
  };
  for (const auto& [operation, body, message] : actions) EXPECT_THAT(server.Post(operation, body), IsRefusal(message));

  // The same for reads. The escape %zz is not hexadecimal, while %ff decodes to a byte that is not
  // valid UTF-8 alone, and the answer to it must still be JSON that can be parsed.
  const std::vector<std::pair<std::string, std::string>> reads{
      {"nothing", "Unknown operation"},
      {"player/getmy", "too short"},
      {"player/getmy/%zz", "not properly encoded"},
      {"skin/%ff", "Unknown operation"},
      {"player/getmy/" + std::string(10'000, 'x'), "cannot be read"},
      {"rank/getmy/top10playersMonthly_Global", "Unknown rank list"},
      {"ai/getai/" + id + "/yellow/normal_yellow_1/lvl11/0/", "Unknown opponent level"},
      {"ai/getai/" + id + "/yellow/normal_yellow_1/lvl1/-1/", "Not a number"},
      {"ai/getai/" + id + "/yellow/element_yellow_1/lvl1/0/earth", "Unknown element"},
  };
  for (const auto& [path, message] : reads) EXPECT_THAT(server.Get(path), IsRefusal(message));

  // The helper sends well-formed Json, so a broken body needs a client of its own.
  httplib::Client client("127.0.0.1", server.Port());
  // Nothing closes these brackets, and a parser that recursed for each would go 20,000 levels
  // deep. The server has to answer with a refusal and stay up for the reads below.
  const std::string broken = std::string(20'000, '[');
  EXPECT_THAT(Answer(client.Post(std::string(kBase) + "player/create", broken, "application/json")), IsRefusal("JSON"));
  EXPECT_EQ(before, Json(Json::Array{My("player"), My("tournament"), My("chest"), My("elixir")}));
}

TEST(Token, IsAskedForOnlyWhenSet) {
  const std::string ping = std::string(kBase) + "server/ping";
  const StandinServer guarded({.token = "sixteenletterkey"});
  httplib::Client client("127.0.0.1", guarded.Port());
  // The helper of the guarded server sends the token itself, so it is let in where the bare client
  // below is not.
  EXPECT_THAT(guarded.Get("server/ping"), IsConfirmed());
  EXPECT_THAT(Answer(client.Get(ping)), IsRefusal("token"));
  // A header with the wrong token counts no more than a missing one.
  EXPECT_THAT(Answer(client.Get(ping, {{"Authorization", "application/json.wrong"}})), IsRefusal("token"));

  // Started without a token, the server answers a client that sends no header.
  const StandinServer open;
  EXPECT_THAT(Answer(httplib::Client("127.0.0.1", open.Port()).Get(ping)), IsConfirmed());
}

TEST_F(Protocol, PathSegmentsAreDecoded) {
  CreatePlayer("Žarko");
  // %C5%BD is the letter Ž in UTF-8. The query after the question mark is not part of the name,
  // and plain Zarko is a different player.
  EXPECT_TRUE(server.Get("player/usernameexists/%C5%BDarko?ipAddress=init")["parram"]["exists"].AsBool());
  EXPECT_FALSE(server.Get("player/usernameexists/Zarko?ipAddress=init")["parram"]["exists"].AsBool());

  // The %20 inside the list's name becomes a space. The flag spells the country with a hyphen, but
  // the profile below spells it with the space.
  const Json::Array ranks = Items(server.Get("rank/getmy/top10playersWeeklyInUnited%20States_Global")["parram"]);
  EXPECT_THAT(Texts(ranks, "flag"), testing::AllOf(testing::SizeIs(10), testing::Each("United-States")));
  // An id from the rank list has to lead to a profile of the same name.
  const Json profile = server.Get("player/getglobaly/" + ranks.back()["id"].AsString())["parram"];
  EXPECT_EQ(profile["name"], ranks.back()["name"]);
  EXPECT_EQ(profile["countryName"], Json("United States"));
}

TEST_F(Protocol, AResentActionGetsTheFirstAnswerAndIsAppliedOnce) {
  // Sends one request on both sides of a restart, a second apart, and expects equal answers. So
  // the first answer must outlive the process. A refusal would repeat itself without proving that,
  // which is why the first answer may not be false.
  const auto sendTwice = [&](const std::string& operation, const Fields& body) {
    const Json first = server.Post(operation, body);
    EXPECT_NE(first["parram"], Json(false)) << operation;
    server.Restart(1);
    EXPECT_EQ(server.Post(operation, body), first);
    return first["parram"];
  };

  // The id has to be stored first, as the bodies and Balance below use it.
  id = sendTwice("player/create", Newcomer("Newcomer"))["id"].AsString();
  sendTwice("tournament/wonmatch", {{"playerId", id}, {"tournamentId", "tutorial_white_1"}, {"belt", "white"}});
  EXPECT_EQ(Balance("medals"), 1);
  EXPECT_EQ(Queue(0).size(), 1);
  // The account is in use now, so the same request no longer gives its id away.
  EXPECT_THAT(server.Post("player/create", Newcomer("Newcomer")), IsRefusal("taken"));

  sendTwice("debug/addbelt", {{"playerId", id}, {"beltId", "bl_12"}});
  // Applied a second time this would be refused, since bl_12 is no longer worn. The equal answer
  // therefore comes from the first request.
  sendTwice("skin/equip", {{"playerId", id}, {"idOn", "bl_11"}, {"idOff", "bl_12"}});
  // Gives the elixir below a silver chest to upgrade.
  Act("debug/addchest", {{"chestType", "silver"}});
  sendTwice("elixir/activate", {{"playerId", id}, {"elixirId", "el_stock_43"}, {"parrams", "0"}});
  EXPECT_EQ(WithId(Items(My("elixir")), "el_stock_43")["count"], Json(1));
  // The old id is gone after the link, and the account itself after the removal, so neither copy
  // could succeed if it were carried out anew.
  sendTwice("player/serviceconnect", {{"oldId", id}, {"newId", "service-7"}});
  sendTwice("player/removenewaccount", {{"id", "service-7"}});

  // Two minutes later the answer is no longer remembered. The same request is judged afresh and
  // finds no player.
  server.Restart(120);
  EXPECT_THAT(server.Post("player/removenewaccount", Fields{{"id", "service-7"}}), IsRefusal("Unknown player"));
}

/// Sends an action whose sender is gone by the time that it arrives, and waits until the server has dealt with it.
void PostAndHangUp(int port, const std::string& operation, const Json& body) {
  const std::string request = fmt::format("POST {}{} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kBase, operation,
                                          body.Dump().size(), body.Dump());
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  // A failed ASSERT returns from this function only, and needs it to return void. The calling test
  // goes on.
  ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  // Held back, the request leaves in one packet with the end of the connection.
  ASSERT_EQ(send(connection, request.data(), request.size(), MSG_MORE), std::ssize(request));
  // Closes the sending side alone, so the end of the server's work can still be read from the
  // other.
  shutdown(connection, SHUT_WR);
  // Drops whatever arrives until recv gives 0 at the end of the connection, or -1 on an error.
  // This is the wait that the function promises.
  for (char byte = 0; recv(connection, &byte, 1, 0) > 0;) continue;
  close(connection);
}

TEST_F(Protocol, AWinThatIsResentAfterATimeOutCountsOnce) {
  PlayAt("yellow");
  const Fields win{{"playerId", id}, {"tournamentId", "normal_yellow_1"}, {"belt", "yellow"}};
  PostAndHangUp(server.Port(), "tournament/wonmatch", win);
  // Whatever became of the first request, the two together must count as one win: progress 1, not
  // 2 and not 0.
  server.Post("tournament/wonmatch", win);
  EXPECT_EQ(Story("normal_yellow_1")["progress"], Json(1));
}

TEST_F(Protocol, AccountsAreLinkedOverriddenAndRemoved) {
  const auto exists = [&](const std::string& player) {
    return server.Get("player/playerexists/" + player)["parram"]["exists"].AsBool();
  };
  const StandinAccount first = server.CreateAccount();
  const StandinAccount second = server.CreateAccount();
  EXPECT_FALSE(exists("NEW"));

  EXPECT_THAT(server.Post("player/serviceconnect", Fields{{"oldId", first.id}, {"newId", "g1"}}), IsConfirmed());
  EXPECT_FALSE(exists(first.id));
  // An id that already has an account cannot be linked again. Overriding puts the second account
  // in its place, so g1 then carries the second name.
  EXPECT_THAT(server.Post("player/serviceconnect", Fields{{"oldId", second.id}, {"newId", "g1"}}),
              IsRefusal("already"));
  EXPECT_THAT(server.Post("player/overrideaccount", Fields{{"currentId", second.id}, {"serviceId", "g1"}}),
              IsConfirmed());
  // From here on My and Balance read the linked account.
  id = "g1";
  EXPECT_EQ(My("player")["name"], Json(second.name));
  EXPECT_EQ(My("player")["playerId"], Json("g1"));

  const Fields social{{"playerID", id}, {"fbId", "42"}, {"fbEmail", "a@b.c"}, {"fbGender", nullptr}, {"fbName", "A"}};
  // Equal bodies in quick succession, and yet both are carried out, unlike the actions in
  // AResentActionGetsTheFirstAnswerAndIsAppliedOnce.
  for (int time = 0; time < 2; ++time) EXPECT_THAT(server.Post("player/fbconnect", social), IsConfirmed());
  // Each connect earns its diamonds.
  EXPECT_EQ(Balance("diamond"), 41);
  // The public profile leaves out the address that was just stored.
  EXPECT_TRUE(server.Get("player/getglobaly/g1")["parram"]["fbEmail"].IsNull());

  EXPECT_THAT(server.Post("player/removenewaccount", Fields{{"id", id}}), IsConfirmed());
  EXPECT_FALSE(exists(id));
}

TEST(Seed, MakesARunRepeatableAcrossRestarts) {
  // Plays six matches on a server of its own and returns 13 answers: an opponent and a win for
  // each match, then the whole account. With restart set, the process is replaced after three
  // matches, so the random sequence has to continue from where it stopped.
  const auto play = [](int seed, bool restart) {
    StandinServer server({.seed = seed});
    const std::string id = server.CreateAccount("red").id;
    Json::Array answers;
    for (int match = 0; match < 6; ++match) {
      if (restart && match == 3) server.Restart();
      answers.push_back(server.Get(fmt::format("ai/getai/{}/red/survival_red_1/lvl4/{}/", id, match)));
      answers.push_back(server.Post("tournament/wonmatch",
                                    Fields{{"playerId", id}, {"tournamentId", "survival_red_1"}, {"belt", "red"}}));
    }
    answers.push_back(server.Get("init/getallmy/" + id + "/Serbia"));
    return answers;
  };
  const Json::Array run = play(5, false);
  EXPECT_TRUE(run == play(5, true));
  // Without this, a server that ignored its seed would pass.
  EXPECT_FALSE(run == play(6, false));
}

TEST(Ports, StayKeptFromOtherTestsWhileTheServerIsDown) {
  StandinServer server({.sockets = true});
  // The ports stay reserved while the process is down, so another test cannot take them before a
  // restart.
  server.Kill();
  for (const int port : {server.Port(), server.LinePort(), server.ExchangePort()})
    EXPECT_TRUE(IsPortKept(port)) << port;
}

TEST(Ports, LeaveNoFileOpenWhenTheServerCannotStart) {
  // Counts the entries of /proc/self/fd. The iterator's own descriptor is in both counts and
  // cancels out.
  const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  const auto before = openFiles();
  const char* chosen = std::getenv("QUILLMAR_STANDIN");
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::string program = chosen ? chosen : "";
  setenv("QUILLMAR_STANDIN", "/nonexistent/quillmar-standin", 1);
  EXPECT_THROW(StandinServer({.sockets = true}), std::runtime_error);
  // The environment belongs to the whole process, so later tests need the old program back.
  // EXPECT_THROW does not end the test when it fails, so this line is still reached.
  setenv("QUILLMAR_STANDIN", program.c_str(), 1);
  EXPECT_EQ(openFiles(), before);
}

TEST_F(Protocol, AKillInARunOfWinsLosesNothingThatWasAnswered) {
  PlayAt("yellow");
  // The kill comes at a different point of the run in each pass, and the pause below grows with
  // it, from 300 to 2100 microseconds.
  for (const int winsBeforeKill : {3, 8, 14, 21}) {
    const Json before = My("player");
    std::atomic<int> answered = 0;
    std::atomic<bool> cutOff = false;
    // Wins until the kill makes Act throw. The count goes up after an answer has arrived, so it
    // never includes the request that was cut off. The exception has to be caught here, as one
    // that leaves a thread ends the program.
    std::thread run([&] {
      try {
        for (;; ++answered) Act("tournament/wonmatch", {{"tournamentId", "survival_yellow_1"}, {"belt", "yellow"}});
      } catch (const std::exception&) {
        cutOff = true;
      }
    });
    while (answered < winsBeforeKill && !cutOff) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(winsBeforeKill * 100));
    // The thread is still sending at this moment. It is joined before the restart, so that none of
    // its requests reaches the new process.
    server.Kill();
    run.join();
    server.Restart();

    // The request that the kill cut off counts whole or not at all.
    const int counted = Balance("wins") - before["wins"].AsInt();
    EXPECT_GE(answered, winsBeforeKill);
    // One more than was answered is allowed: a win that was stored while its answer was lost.
    EXPECT_THAT(counted - answered, testing::AnyOf(0, 1));
    const int length = Story("survival_yellow_1")["progress"].AsInt();
    // The account has one win from before the run. The run itself is never lost, so its length
    // adds up over the passes.
    EXPECT_EQ(length, Balance("wins") - 1);
    EXPECT_EQ(Balance("rock") - before["rock"].AsInt(), counted * 11);
    // A silver chest comes with every fifth win of the run: a length of 14 means 2 chests.
    EXPECT_EQ(std::ssize(Queue(0)), length / 5);
  }
}

}  // namespace
