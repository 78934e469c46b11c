// Choosing a name, and the step from there to the country.
#include <gmock/gmock.h>

#include "domain/config.h"
#include "domain/player_prefs.h"
#include "play/game_test.h"
#include "play/newcomer.h"

namespace {

using testing::EndsWith;

// Launching and accepting the terms comes first, because a name can be entered only after that
// step.
class Username : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Newcomer(*game).AcceptTerms();
  }

  void Enter(const std::string& name) { Newcomer(*game).EnterName(name); }

  std::string StoredName() { return MPlayerPrefs::Instance().UserName(); }
};

TEST_F(Username, AShortTakenOrUnansweredNameCanBeTriedAgain) {
  // Five characters are typed, yet the name counts as shorter than four: the space and the
  // exclamation mark are left out, so abc remains. The length is checked before anything is sent,
  // hence no request.
  Enter("a b!c");
  EXPECT_EQ(game->TextOf("errorMessage"), "Username must be atleast 4 characters");
  EXPECT_EQ(RequestsTo("usernameexists"), 0);
  Shot("username_short");

  Enter(server.CreateAccount().name);
  EXPECT_EQ(game->TextOf("errorMessage"), "Username already exists, please choose another");
  Shot("username_taken");

  server.Kill();
  Enter("Kestrel");
  // A failed request has to take the loading sign away again, or the player could not try another
  // name. The stored name stays NEW until a name is accepted.
  EXPECT_TRUE(game->Shows("ERROR AT GETTING MESSAGE"));
  EXPECT_FALSE(game->Find("UsernameChoose/Loading"));
  EXPECT_EQ(StoredName(), "NEW");

  server.Restart();
  // An answer that arrives but holds nothing is treated like no answer at all.
  AnswerWith("usernameexists", Answered("{}"));
  Enter("Kestrel");
  EXPECT_FALSE(game->Find("UsernameChoose/Loading"));
  EXPECT_EQ(StoredName(), "NEW");

  game->Network().intercept = nullptr;
  // The 23 characters are cut to 19 before the request, so the server is asked about the same name
  // that is then stored.
  Enter("Kestrel1234567890123456");
  EXPECT_THAT(game->Network().Urls().back(), EndsWith("usernameexists/Kestrel123456789012?ipAddress=init"));
  EXPECT_EQ(StoredName(), "Kestrel123456789012");
  EXPECT_EQ(MPlayerPrefs::Instance().GetTutorialVersion(), "1");
  EXPECT_FALSE(game->Find("UsernameChoose"));
  // In the last test the suggestion is up 2.5 seconds after the name, so three seconds rule out
  // that it is merely late.
  game->Seconds(3);
  EXPECT_FALSE(game->Find("CountrySuggest"));
}

TEST_F(Username, OnlyOneNameWinsWhileTheServerIsSlow) {
  game->Network().latency = 120;
  Enter("First");
  Enter("Second");
  EXPECT_EQ(RequestsTo("usernameexists"), 1);

  // A name refused for its length must not clear the way for Third while First still waits for its
  // answer.
  Enter("abc");
  Enter("Third");
  game->Seconds(5);
  EXPECT_EQ(StoredName(), "First");
}

TEST_F(Username, TheCountryOfThePublicAddressIsSuggested) {
  Config::Current().addressService = "http://address.example/";
  // One function answers both calls: the address service gets a bare address, and other requests
  // learn that the name is free and the country is Japan.
  game->Network().intercept = [](const host::HttpRequest& request) {
    const char* found = R"({"parram": {"exists": false, "countryName": "Japan"}})";
    return host::HttpResponse{.status = 200, .body = request.url == "http://address.example/" ? "203.0.113.7" : found};
  };
  Enter("Kestrel");
  EXPECT_THAT(game->Network().Urls().back(), EndsWith("?ipAddress=203.0.113.7"));
  // The suggestion comes with a delay, somewhere between 1.5 and 2.5 seconds after the name.
  game->Seconds(1.5f);
  EXPECT_FALSE(game->Find("CountrySuggest"));
  game->Seconds(1);
  Shot("username_suggestion");
  game->Tap("Confirm");
  EXPECT_EQ(MPlayerPrefs::Instance().Country(), "Japan");
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Find("CountrySuggest"));
  EXPECT_TRUE(game->Find("CharacterChoose"));
}

}  // namespace
