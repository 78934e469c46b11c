#include <gmock/gmock.h>

#include <algorithm>

#include "server/socket_faults.h"
#include "server/sockets.h"

namespace {

using standin::RequestForLine;
using standin::SocketAnswer;

TEST(SocketLines, BecomeTheRestRequestsOfTheirOperations) {
  struct Case {
    std::vector<std::string> fields;
    std::string method;
    std::string target;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"GETMYPLAYER", "player", "p/1"}, "GET", "/QuillmarRest/webapi/player/getmy/p%2F1", ""},
      {{"GETALLBELTS"}, "GET", "/QuillmarRest/webapi/belt/getall", ""},
      // The line names the player, not the country, of these two lists of one country's players.
      {{"GETWEEKLYCOUNTRIESRANKS", "ranks", "p1"}, "GET", "/QuillmarRest/webapi/rank/weeklyinmycountry/p1", ""},
      {{"GETLASTWEEKRANKSBYCOUNTRY", "ranks", "p1"}, "GET", "/QuillmarRest/webapi/rank/lastweekinmycountry/p1", ""},
      {{"ACCEPTITEM2", "reward", "p1", "slot"},
       "POST",
       "/QuillmarRest/webapi/chest/getitem",
       R"({"playerId":"p1","slotId":"slot","slotRow":2})"},
      {{"EQUIP", "bool", "p1", "ab_1-0", "1", "ability"},
       "POST",
       "/QuillmarRest/webapi/ability/equip",
       R"({"idOff":"1","idOn":"ab_1-0","playerId":"p1"})"},
      // The kind of card is one segment of the path, and cannot name another operation.
      {{"EQUIP", "bool", "p1", "a", "b", "debug/socketfaults?"},
       "POST",
       "/QuillmarRest/webapi/debug%2Fsocketfaults%3F/equip",
       R"({"idOff":"b","idOn":"a","playerId":"p1"})"},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.fields.front());
    const auto request = RequestForLine(expected.fields);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, expected.method);
    EXPECT_EQ(request->target, expected.target);
    EXPECT_EQ(request->body, expected.body);
  }
  // An unknown command, and one short of its fields, are no request at all.
  EXPECT_FALSE(RequestForLine({"GETNOTHING", "bool", "p1"}));
  EXPECT_FALSE(RequestForLine({"CHANGECOUNTRY", "bool", "p1"}));
}

TEST(SocketLines, AreAnsweredUnderTheirCommandWithTheLinesOwnPayload) {
  EXPECT_EQ(SocketAnswer({"ACCEPTITEM2"}, R"({"name": "POST chest/getitem", "message": "", "parram": {"id": "r"}})"),
            R"({"message":"","name":"ACCEPTITEM2","parram":{"id":"r"}})");
  EXPECT_EQ(
      SocketAnswer({"PLAYEREXISTS"}, R"({"name": "x", "message": "", "parram": {"exists": true, "server": "main"}})"),
      R"({"message":"main","name":"PLAYEREXISTS","parram":true})");
}

TEST(SocketFaults, MakeNoneUntilASeedAsksAndRepeatWithTheSeed) {
  using standin::SocketFault;
  standin::SocketFaults faults;
  const auto draw = [&] {
    std::vector<SocketFault> drawn;
    for (int request = 0; request < 400; ++request) drawn.push_back(faults.ForRequest());
    return drawn;
  };
  const std::vector<SocketFault> none(400, SocketFault::kNone);
  EXPECT_EQ(draw(), none);
  EXPECT_EQ(faults.ForLink(), SocketFault::kNone);

  faults.Use(7);
  const std::vector<SocketFault> first = draw();
  EXPECT_EQ(faults.Use(7), std::ranges::count_if(first, [](SocketFault fault) { return fault != SocketFault::kNone; }));
  EXPECT_EQ(draw(), first) << "the same seed makes the same faults";
  for (const SocketFault fault :
       {SocketFault::kLate, SocketFault::kSilent, SocketFault::kDropUnheard, SocketFault::kDropHeard,
        SocketFault::kGarbage, SocketFault::kRefusal, SocketFault::kFailure}) {
    EXPECT_THAT(first, testing::Contains(fault)) << int(fault);
  }
  // Trouble comes in spells, so that a request and its retries can all fail; most requests go through.
  const auto faulty = [](SocketFault fault) { return fault != SocketFault::kNone; };
  EXPECT_NE(std::ranges::adjacent_find(first, [&](SocketFault a, SocketFault b) { return faulty(a) && faulty(b); }),
            first.end());
  EXPECT_LT(std::ranges::count_if(first, faulty), int(first.size()) / 2);

  faults.Use(std::nullopt);
  EXPECT_EQ(draw(), none);
}

TEST(SocketFaults, CountOnlyTheFaultsThatTheyMake) {
  using standin::SocketFault;
  standin::SocketFaults faults;
  faults.Use(11);
  // Each link is asked about, then its request, as the exchange does.
  int made = 0;
  for (int link = 0; link < 400; ++link) {
    if (faults.ForLink() == SocketFault::kRefuseLink) {
      ++made;
    } else if (faults.ForRequest() != SocketFault::kNone) {
      ++made;
    }
  }
  EXPECT_GT(made, 0);
  EXPECT_EQ(faults.Use(std::nullopt), made);
}

}  // namespace
