// The settings popup played by taps: its switches, the country and the links, linking game services, taking back an
// account that they already have, and the social network's connect, share and invite.
#include <gmock/gmock.h>

#include "app/scenes/main_menu.h"
#include "app/settings/app_settings.h"
#include "app/settings/settings.h"
#include "domain/config.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "host/audio/audio.h"
#include "host/scene/node.h"
#include "host/services/device.h"
#include "host/services/local_services.h"
#include "net/network_manager.h"
#include "net/servers/server_connection.h"
#include "play/game_test.h"
#include "play/newcomer.h"
#include "social/accounts/connect_in_game.h"
#include "social/accounts/settings_gps.h"
#include "social/network/settings_face.h"
#include "social/network/share_offers.h"
#include "support/logged_errors.h"
#include "support/node_contents.h"
#include "support/own_process.h"

namespace {

using SignIn = host::ServiceOutcomes::SignIn;
using testing::ElementsAre;

// Looks the instance up at each call, so the tests read the stored values afresh after a launch, a
// reload or a change of account and hold no reference of their own.
MPlayerPrefs& Prefs() { return MPlayerPrefs::Instance(); }

class SettingsPopup : public GameTest {
 protected:
  // The ASSERT ends only this helper, not the test that called it: after a failure here the test
  // runs on and fails again at its next tap or read.
  void Open() {
    game->Tap("Settings/settings");
    game->Seconds(0.5f);
    ASSERT_TRUE(game->Find("SettingsPopup"));
  }

  // A row's button lies one level deeper than a link's: "Sounds" becomes
  // scaledCanvas/Sounds/Button/button, while the link "Terms" becomes scaledCanvas/Terms/button.
  // The two helpers are therefore not interchangeable.
  void TapRow(const std::string& row) { game->Tap("scaledCanvas/" + row + "/Button/button"); }
  void TapLink(const std::string& link) { game->Tap("scaledCanvas/" + link + "/button"); }
  std::string StatusOf(const std::string& row) { return game->TextOf(row + "/Button/button/content"); }
  // The colour is judged by the sprite on the button, such as Settings_Button_Red, and not by the
  // pixels drawn.
  std::string ColourOf(const std::string& row) { return SpriteOn(game->Get(row + "/Button/button")); }

  int Diamonds() { return MDomainCache::player->getDiamond(); }
  // Asks the server directly, under the id the client holds at that moment, so it follows the
  // player through a change of id. Call it after ExpectInStepWithServer(), which lets the requests
  // under way finish.
  int ServerDiamonds() {
    return server.Get("player/getmy/" + MDomainCache::player->getPlayerId())["parram"]["diamond"].AsInt();
  }
  bool ServerKnows(const std::string& id) {
    return server.Get("player/playerexists/" + id)["parram"]["exists"].AsBool();
  }
  // Keeps the outbox's order and its duplicates, so the size of the result counts the sendings:
  // two shares give two equal names.
  std::vector<std::string> SentTo(std::string_view service) {
    std::vector<std::string> names;
    for (const auto& sent : game->Services().Outbox()) {
      if (sent.service == service) names.push_back(sent.name);
    }
    return names;
  }
};

TEST_F(SettingsPopup, EachSwitchFlipsAtATapAndIsKeptForTheNextStart) {
  // Both the launch inside the block and the one after it play this account, so the sign-up comes
  // before either.
  SignUp("orange");
  InOwnProcess([&] {
    Launch();
    UntilMainMenu();
    Open();
    Shot("settings");
    EXPECT_EQ(game->TextOf("scaledCanvas/playerId"), "playerID: " + account.id);

    // Each value is the state before the tap. Vibration alone starts off, so the loop covers both
    // directions: Sounds goes from On to Off and turns red, Vibration from Off to On and turns
    // green.
    const std::tuple<const char*, bool> rows[] = {
        {"Sounds", true}, {"Vibration", false}, {"Controls", true}, {"ShopNotification", true}};
    for (const auto& [row, was] : rows) {
      EXPECT_EQ(StatusOf(row), was ? "On" : "Off") << row;
      TapRow(row);
      EXPECT_EQ(StatusOf(row), was ? "Off" : "On") << row;
      EXPECT_EQ(ColourOf(row), was ? "Settings_Button_Red" : "Settings_Button_Green") << row;
    }
    // The loop has left Sounds off, and that must silence the mixer itself, not just change the
    // label.
    EXPECT_TRUE(host::Mixer::Current().IsPaused());
    EXPECT_FALSE(game->Find("ChooseShop/notification")) << "the shop's badge no longer calls";

    // Tapping outside closes it like its cross; it comes back as it was left.
    game->Tap(Vec2(270, 10));
    EXPECT_FALSE(game->Find("SettingsPopup"));
    Open();
    EXPECT_EQ(StatusOf("Sounds"), "Off");
    game->Tap("scaledCanvas/close");
    EXPECT_FALSE(game->Find("SettingsPopup"));
  });

  // With this field emptied, the launch below can find the flipped switches only in what the run
  // in the block stored.
  preferences = Json::Object();
  Launch();
  UntilMainMenu();
  // These are the states the loop left, each the opposite of its value in the table. The fields
  // are named differently from the rows: Sounds is music here, and ShopNotification is
  // notification.
  EXPECT_FALSE(AppSettings::music->enabled);
  EXPECT_TRUE(AppSettings::vibrationNew->enabled);
  EXPECT_FALSE(AppSettings::controlsNew->enabled);
  EXPECT_FALSE(AppSettings::notification->enabled);
  EXPECT_TRUE(host::Mixer::Current().IsPaused());

  // Two taps give the sound and the stored record back as they were.
  Open();
  // Compares the whole record as text, so a switch that returns to Off but leaves anything else in
  // the record altered still fails.
  const std::string stored = AppSettings::music->ToJson().Dump();
  TapRow("Sounds");
  EXPECT_FALSE(host::Mixer::Current().IsPaused());
  TapRow("Sounds");
  EXPECT_TRUE(host::Mixer::Current().IsPaused());
  EXPECT_EQ(AppSettings::music->ToJson().Dump(), stored);
}

TEST_F(SettingsPopup, TheCountryAndEachLinkOpenFromIt) {
  StartAtMainMenu();
  Open();
  TapRow("Country");
  game->Seconds(0.5f);
  Shot("settings_country");
  // Nothing is picked in the list first, so this confirms the country that the page opens with.
  game->Tap("Choose/choose");
  EXPECT_FALSE(game->Find("CountryChoose"));
  EXPECT_EQ(MDomainCache::player->getCountryName(), "United States");
  // This comes before the direct question to the server because it lets the client's requests
  // finish; asked earlier, the server might not have the country yet.
  ExpectInStepWithServer();
  EXPECT_EQ(server.Get("player/getmy/" + account.id)["parram"]["countryName"].AsString(), "United States");

  ASSERT_TRUE(game->Find("SettingsPopup"));
  TapLink("Privacy");
  TapLink("Terms");
  TapLink("ParentsGuide");
  // ElementsAre demands exactly these three addresses in the order of the taps, so a link that
  // opened twice, or another link's page, fails.
  EXPECT_THAT(host::Device::Current().TakeRequests().urls,
              ElementsAre(AppSettings::PRIVACY_POLICY, AppSettings::TERMS_OF_SERVICE, AppSettings::PARENTS_GUIDE));
  TapLink("HelpAndSupport");
  game->Seconds(0.5f);
  Shot("settings_help");
  EXPECT_TRUE(game->Find("HelpAndSupportPopup"));
}

TEST_F(SettingsPopup, LinksGameServicesInPlay) {
  settings.Set("serviceUserId", "service-7").Set("serviceUserName", "Pathfinder").Set("mailPassword", "hunter-22");
  // Made before the start, so that the check for secrets at the end covers the lines logged during
  // launch as well.
  const LoggedLines log;
  StartAtMainMenu();
  Open();
  EXPECT_EQ(ColourOf("GooglePlay"), "Settings_Button_Red");

  // A cancelled sign-in closes the offer and changes nothing.
  TapRow("GooglePlay");
  game->Seconds(0.5f);
  Shot("game_services_offer");
  game->Tap("SocialOffer/frame/Action");
  game->UntilGone("SocialOffer");
  EXPECT_EQ(Prefs().PlayerId(), account.id);
  EXPECT_EQ(ColourOf("GooglePlay"), "Settings_Button_Red");

  // Changed on the running services, so that one launch sees a cancelled sign-in and then a
  // successful one. Other tests choose the outcome through the settings, before the launch.
  game->Services().outcomes.gameServices = SignIn::SignedIn;
  TapRow("GooglePlay");
  game->Seconds(0.5f);
  game->Tap("SocialOffer/frame/Action");
  // The second tap follows without a wait, before the test looks for the offer to close. If it
  // started another run, the count of serviceconnect requests would be 2.
  game->Tap("SocialOffer/frame/Action");
  game->UntilGone("SocialOffer");
  EXPECT_EQ(RequestsTo("serviceconnect"), 1) << "it cannot run twice";
  ExpectInStepWithServer();
  EXPECT_EQ(MDomainCache::player->getPlayerId(), "service-7");
  // Linking moves the account to the service's id instead of making a copy: the server knows the
  // new id and no longer the old one, which account.id still holds.
  EXPECT_TRUE(ServerKnows("service-7"));
  EXPECT_FALSE(ServerKnows(account.id));
  EXPECT_EQ(ColourOf("GooglePlay"), "Settings_Button_Green");
  EXPECT_EQ(StatusOf("GooglePlay"), "Connected");
  EXPECT_EQ(game->TextOf("scaledCanvas/playerId"), "playerID: service-7") << "at once";

  game->Tap("scaledCanvas/close");
  Open();
  EXPECT_EQ(game->TextOf("scaledCanvas/playerId"), "playerID: service-7");

  // A tap while linked signs out at once; the account keeps the service's id.
  TapRow("GooglePlay");
  EXPECT_EQ(ColourOf("GooglePlay"), "Settings_Button_Red");
  EXPECT_EQ(StatusOf("GooglePlay"), "Disconnected");
  EXPECT_FALSE(Prefs().GameServiceConnected());
  EXPECT_EQ(Prefs().PlayerId(), "service-7");

  // The player's id is there to be read out; no secret of the game's reaches the screen or the log.
  for (const std::string& secret : {Config::Current().clientToken, Config::Current().mailPassword}) {
    // Every string contains the empty one, so with an empty secret the log check below would fail
    // on any line without a leak. Stopping here shows the real cause.
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(game->Shows(secret));
    EXPECT_THAT(log.Lines(), testing::Each(testing::Not(testing::HasSubstr(secret))));
  }
}

TEST_F(SettingsPopup, ALookUpThatFailsForGoodLeavesTheAccountInPlay) {
  settings.Set("gameServicesSignIn", "signedIn").Set("serviceUserId", "service-7");
  StartAtMainMenu();
  // Put in place after the start, so the failing answer meets the look-up made from the settings
  // popup.
  AnswerWith("playerexists", {.status = 500, .body = ""});
  Open();
  TapRow("GooglePlay");
  game->Seconds(0.5f);
  game->Tap("SocialOffer/frame/Action");
  game->UntilTrue("the message", [&] { return game->Shows("ERROR AT GETTING MESSAGE"); });
  UntilReloaded();
  EXPECT_FALSE(game->Find("SocialOffer"));
  // The sign-in itself succeeded and only the look-up failed, so the service's id must not be left
  // behind in the preferences, where the next start would read it.
  EXPECT_EQ(Prefs().PlayerId(), account.id);
  EXPECT_EQ(Prefs().UserName(), account.name);
  EXPECT_FALSE(Prefs().GameServiceConnected());
  EXPECT_EQ(MDomainCache::player->getPlayerId(), account.id);
  EXPECT_EQ(ColourOf("GooglePlay"), "Settings_Button_Red");
  ExpectInStepWithServer();
}

class Recovery : public SettingsPopup {
 protected:
  /// The account that the game services hold, made on the first device; this device plays one of its own.
  void SetUp() override {
    older = server.CreateAccount("green");
    // The service's user id is the id of an account that the server already has, so connecting
    // leads to AccountRecover. An id unknown to the server, as in LinksGameServicesInPlay, is
    // linked to the account in play instead.
    settings.Set("gameServicesSignIn", "signedIn").Set("serviceUserId", older.id);
  }

  // Call it from the main menu with the settings popup closed. It ends with AccountRecover open
  // above the settings, which are still there once that closes, so a second call needs them closed
  // first.
  void ConnectInPlay() {
    Open();
    TapRow("GooglePlay");
    game->Seconds(0.5f);
    game->Tap("SocialOffer/frame/Action");
    game->Until("AccountRecover");
    game->Seconds(0.5f);
  }

  StandinAccount older;
};

TEST_F(Recovery, OkFromTheSettingsKeepsTheAccountInPlayAndItsServer) {
  // Two listed servers, both answered by the stand-in; the look-up names the second as the other account's. The
  // choice of a production server comes back to the main one, so the account in play is still reached after "Ok".
  const Json servers = Json::Parse(R"({"collection": [
      {"id": "main", "name": "main", "region": "europe", "ipAddress": "192.0.2.10", "ipv6Address": "2001:db8::10",
       "domain": "play.quillmar.example"},
      {"id": "east", "name": "east", "region": "asia", "ipAddress": "192.0.2.30", "ipv6Address": "2001:db8::30",
       "domain": "east.quillmar.example"}]})");
  SignUp("yellow");
  Launch();
  Config::Current().dev = Config::Current().localhost = false;
  // Answers every request itself and never returns nullopt, so nothing is sent to the listed
  // addresses, which need not exist.
  game->Network().intercept = [&](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
    constexpr std::string_view kBase = "/webapi/";
    // Keeps what follows the base: a url ending in /webapi/player/playerexists/abc gives
    // player/playerexists/abc. The url has to contain the base.
    const std::string operation = request.url.substr(request.url.find(kBase) + kBase.size());
    Json answer = request.body.empty() ? server.Get(operation) : server.Post(operation, Json::Parse(request.body));
    if (operation.starts_with("server/")) answer.Set("parram", servers);
    if (operation.starts_with("player/playerexists/")) {
      Json existence = Json::Parse(R"({"exists": true, "countryName": ""})");
      // Only the older account is placed on "east"; a look-up of any other id, the one in play
      // included, names "main".
      answer.Set("parram", existence.Set("server", operation.ends_with(older.id) ? "east" : "main"));
    }
    return Answered(answer.Dump());
  };
  UntilMainMenu();
  const std::string serverInPlay = "main";
  // If the run did not start on this server, the later checks that it came back to it would prove
  // nothing.
  ASSERT_EQ(Prefs().ServerName(), serverInPlay);
  ConnectInPlay();
  Shot("account_recover");
  // The preferences already hold the other account's id while the player is still choosing, so
  // "Ok" has to put the former values back and not merely close the popup.
  EXPECT_EQ(Prefs().PlayerId(), older.id);

  // Its cross and the sheet around it both ask first; "Back" returns to the account.
  game->Tap("PlayerProfile/bg/scaledCanvas/close");
  game->Seconds(0.5f);
  Shot("account_recover_warning");
  game->Tap("Warning/Back");
  EXPECT_FALSE(game->Find("Warning"));
  game->Tap(Vec2(270, 10));
  game->Seconds(0.5f);
  game->Tap("Warning/Ok");
  game->UntilGone("AccountRecover");

  EXPECT_EQ(Prefs().PlayerId(), account.id);
  EXPECT_EQ(Prefs().UserName(), account.name);
  EXPECT_FALSE(Prefs().GameServiceConnected());
  EXPECT_EQ(Prefs().ServerName(), serverInPlay);
  EXPECT_EQ(NetworkManager::Instance().Server()->getId(), serverInPlay);
  ExpectInStepWithServer();
  EXPECT_TRUE(ServerKnows(account.id));
  EXPECT_EQ(ColourOf("GooglePlay"), "Settings_Button_Red");
  EXPECT_EQ(StatusOf("GooglePlay"), "Disconnected");
  EXPECT_EQ(game->TextOf("scaledCanvas/playerId"), "playerID: " + account.id);

  // A second connect in the same run offers the account again, on a popup of its own.
  game->Tap("scaledCanvas/close");
  ConnectInPlay();
  EXPECT_TRUE(game->Find("PlayerProfile/Recover"));
  EXPECT_EQ(Prefs().PlayerId(), older.id);
}

TEST_F(Recovery, RecoverFromTheSettingsAsksForARestartThatLoadsTheOtherAccount) {
  SignUp("yellow");
  InOwnProcess([&] {
    Launch();
    UntilMainMenu();
    ConnectInPlay();
    game->Tap("PlayerProfile/Recover");
    game->Until("RestartRequired");
    game->Seconds(0.5f);
    Shot("restart_for_account");
    game->Tap("bg/Restart");
    // The restart is only requested here; the launch after the block plays the part of the player
    // starting the game again.
    EXPECT_TRUE(host::Device::Current().IsQuitting());
  });
  preferences = Json::Object();
  Launch();
  UntilMainMenu();
  EXPECT_EQ(MDomainCache::player->getPlayerId(), older.id);
  // The older account was made with a green belt and the one in play with a yellow one, so this
  // shows that the account's data was loaded and not just its id.
  EXPECT_EQ(MDomainCache::player->getBelt(), "green");
  ExpectInStepWithServer();
}

TEST_F(Recovery, AtTheFirstStartRecoverLoadsTheAccount) {
  Launch();
  Newcomer(*game).AcceptTerms();
  game->Until("AccountRecover");
  game->Seconds(0.5f);
  Shot("account_recover_first_run");
  game->Tap("PlayerProfile/Recover");
  UntilMainMenu();
  EXPECT_EQ(MDomainCache::player->getPlayerId(), older.id);
  EXPECT_TRUE(Prefs().GameServiceConnected());
  ExpectInStepWithServer();
}

TEST_F(Recovery, AtTheFirstStartOkMakesANewAccountUnderTheServicesName) {
  settings.Set("serviceUserName", "Pathfinder");
  Launch();
  Newcomer(*game).AcceptTerms();
  game->Until("AccountRecover");
  game->Seconds(0.5f);
  game->Tap("PlayerProfile/bg/scaledCanvas/close");
  game->Seconds(0.5f);
  game->Tap("Warning/Ok");
  game->UntilGone("AccountRecover");
  // The stored id is the literal "NEW", neither the older account's nor a fresh one, and the name
  // is the service's with a 1 appended: Pathfinder becomes Pathfinder1.
  EXPECT_EQ(Prefs().PlayerId(), "NEW");
  EXPECT_EQ(Prefs().UserName(), "Pathfinder1");
  EXPECT_FALSE(Prefs().GameServiceConnected());
  game->UntilTrue("the name box", [&] { return game->Shows("Pathfinder1"); });
  // Turning the older account down must leave it on the server.
  EXPECT_TRUE(ServerKnows(older.id));
}

TEST_F(Recovery, TheConnectBoxsWayOffersTheOtherAccountAndCanKeepTheOneInPlay) {
  StartAtMainMenu("yellow");
  // No screen shows the connect box yet, so its flow is started here without one.
  New<EVENT_SOCIAL_SERVICE_CONNECT>(nullptr, /*loadedApp=*/true)->Execute();
  game->Until("OfferOldAccount");
  game->Seconds(0.5f);
  Shot("old_account_offer");
  // The main menu is inactive while the offer stands, and both ways out of it, keeping or taking,
  // have to make it active again.
  EXPECT_FALSE(SMainMenu::Instance().IsActive());

  // "X" then "no" returns to the offer; "X" then "yes" keeps the account in play.
  game->Tap("OfferOldAccount/frame/X");
  game->Seconds(0.5f);
  Shot("old_account_give_up");
  game->Tap("yesNo/container/NO");
  game->Frames(2);
  EXPECT_FALSE(game->Find("yesNo/container"));
  // Answering "no" closes the question alone. The offer under it is needed for the taps that
  // follow, hence an ASSERT.
  ASSERT_TRUE(game->Find("OfferOldAccount/frame"));
  game->Tap("OfferOldAccount/frame/X");
  game->Seconds(0.5f);
  game->Tap("yesNo/container/YES");
  game->Frames(2);
  EXPECT_FALSE(game->Find("OfferOldAccount"));
  EXPECT_EQ(Prefs().PlayerId(), account.id);
  EXPECT_EQ(Prefs().UserName(), account.name);
  EXPECT_FALSE(Prefs().GameServiceConnected()) << "the next start must not sign in to the other account";
  EXPECT_TRUE(SMainMenu::Instance().IsActive());
  ExpectInStepWithServer();
}

TEST_F(Recovery, TheConnectBoxsWayCanTakeTheOtherAccountInPlaceOfTheOneInPlay) {
  StartAtMainMenu("yellow");
  New<EVENT_SOCIAL_SERVICE_CONNECT>(nullptr, /*loadedApp=*/true)->Execute();
  game->Until("OfferOldAccount");
  game->Seconds(0.5f);
  game->Tap("OfferOldAccount/frame/connect");
  game->UntilGone("OfferOldAccount");
  EXPECT_TRUE(SMainMenu::Instance().IsActive());
  EXPECT_EQ(MDomainCache::player->getPlayerId(), older.id);
  // Taking the other account also removes the one in play from the server, unlike "yes" to giving
  // up the offer, which keeps it.
  EXPECT_FALSE(ServerKnows(account.id));
  ExpectInStepWithServer();
  EXPECT_EQ(game->TextOf("PlayerInfo/bg/name"), older.name) << "the menus show the account now in play";
  EXPECT_EQ(game->TextOf("Diamond/amount"), std::to_string(MDomainCache::player->getDiamond()));
}

class SocialNetwork : public SettingsPopup {
 protected:
  void SetUp() override {
    settings.Set("socialNetworkSignIn", "signedIn").Set("serviceUserId", "friend-3").Set("serviceUserName", "Ayla");
    StartAtMainMenu();
    // Only listens: nullopt lets the request go on to its usual answer, so the server still grants
    // the reward while the body is noted.
    game->Network().intercept = [this](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
      if (request.url.ends_with("fbconnect")) connects.push_back(Json::Parse(request.body));
      return std::nullopt;
    };
  }

  // One parsed body for each fbconnect request, in the order sent, so its size counts the connects
  // made since the start.
  std::vector<Json> connects;
};

TEST_F(SocialNetwork, TheRowConnectsOnceForEachTapAndDisconnectsAtOnce) {
  Open();
  EXPECT_EQ(ColourOf("Facebook"), "Settings_Button_Red");
  const int diamonds = Diamonds();
  TapRow("Facebook");
  EXPECT_EQ(ColourOf("Facebook"), "Settings_Button_Green") << "at once";
  game->UntilTrue("the status", [&] { return StatusOf("Facebook") == "Connected"; });
  ExpectInStepWithServer();
  EXPECT_EQ(Diamonds(), diamonds + 3);
  EXPECT_EQ(ServerDiamonds(), diamonds + 3);
  // An ASSERT, because the lines below index the first element.
  ASSERT_EQ(connects.size(), 1u);
  EXPECT_EQ(connects[0]["playerID"].AsString(), account.id);
  EXPECT_EQ(connects[0]["fbId"].AsString(), "friend-3");
  EXPECT_EQ(connects[0]["fbName"].AsString(), "Ayla");

  TapRow("Facebook");
  EXPECT_EQ(ColourOf("Facebook"), "Settings_Button_Red");
  EXPECT_EQ(StatusOf("Facebook"), "Disconnected") << "at once";
  EXPECT_FALSE(AppSettings::facebook->IsStillConnected());
  // Gives a late answer to the connect time to arrive; it must not turn the row back to
  // "Connected".
  game->Seconds(1);
  EXPECT_EQ(StatusOf("Facebook"), "Disconnected");
}

TEST_F(SocialNetwork, ACancelledLoginTurnsTheRowRedAndLeavesNothingWaiting) {
  game->Services().outcomes.socialNetwork = SignIn::Cancelled;
  Open();
  const int diamonds = Diamonds();
  TapRow("Facebook");
  // Two cancelled attempts come before the successful one. Had either left its connect waiting,
  // the later sign-in would send more than one request and could raise the reward above 3.
  TapRow("Facebook");
  game->Seconds(1);
  EXPECT_EQ(ColourOf("Facebook"), "Settings_Button_Red");
  EXPECT_EQ(StatusOf("Facebook"), "Disconnected");

  game->Services().outcomes.socialNetwork = SignIn::SignedIn;
  TapRow("Facebook");
  game->UntilTrue("the status", [&] { return StatusOf("Facebook") == "Connected"; });
  ExpectInStepWithServer();
  EXPECT_EQ(connects.size(), 1u) << "the cancelled connects were not waiting";
  EXPECT_EQ(Diamonds(), diamonds + 3);
  EXPECT_EQ(ServerDiamonds(), diamonds + 3);
}

TEST_F(SocialNetwork, InviteLeadsToTheShareWhichPostsOnceAUserIsKnown) {
  // No screen of the game offers these yet, so the command that would is run here. The network answers as slowly as a
  // real one, so that the user's record comes well after it was asked for.
  game->Services().latency = 20;
  const int diamonds = Diamonds();
  std::size_t shares = 0;
  // Closing the invite and accepting it must both lead to the share, so the loop goes through the
  // same steps once for each way.
  for (const char* way : {"FB_INVITE/frame/X", "FB_INVITE/invite"}) {
    New<EVENT_FACE_OFFER_INVITE>()->Execute();
    game->Seconds(0.5f);
    Shot("invite");
    game->Tap(way);
    EXPECT_FALSE(game->Find("FB_INVITE")) << way;
    game->Seconds(0.5f);
    Shot("share");
    ASSERT_TRUE(game->Find("FB_SHARE")) << way;
    game->Tap("FB_SHARE/frame/Action");
    EXPECT_FALSE(game->Find("FB_SHARE"));
    EXPECT_TRUE(Prefs().HasShared());
    ++shares;
    // Waits for exact counts: after the first round one post and one connect, after the second two
    // of each. The connect is awaited too, since the diamonds checked below depend on it.
    game->UntilTrue("the post", [&] { return SentTo("feed").size() == shares && connects.size() == shares; });
  }
  ExpectInStepWithServer();
  EXPECT_THAT(SentTo("feed"), ElementsAre("bla", "bla"));
  EXPECT_EQ(connects.size(), 2u);
  // Each of the two connects brings 3 diamonds, so the two rounds add 6.
  EXPECT_EQ(Diamonds(), diamonds + 6);
  EXPECT_EQ(ServerDiamonds(), diamonds + 6);
}

TEST_F(SocialNetwork, AShareWithoutAnyUserPostsNothing) {
  game->Services().outcomes.socialNetwork = SignIn::Failed;
  New<EVENT_FACE_OFFER_INVITE>()->Execute();
  game->Seconds(0.5f);
  game->Tap("FB_INVITE/frame/X");
  game->Seconds(0.5f);
  game->Tap("FB_SHARE/frame/Action");
  // That nothing was posted can be judged only after a late post has had time to appear.
  game->Seconds(2);
  EXPECT_TRUE(SentTo("feed").empty());
  EXPECT_TRUE(connects.empty());
  ExpectInStepWithServer();
}

// Runs the connect once over each socket transport named by the parameter. It builds on
// SettingsPopup and not on SocialNetwork, whose SetUp() starts the game without choosing a
// transport.
class SocialNetworkOverSockets : public SettingsPopup, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    // The transport has to be chosen before StartAtMainMenu() launches the game.
    UseTransport(GetParam());
    settings.Set("socialNetworkSignIn", "signedIn").Set("serviceUserId", "friend-3").Set("serviceUserName", "Ayla");
    StartAtMainMenu();
  }
};

INSTANTIATE_TEST_SUITE_P(, SocialNetworkOverSockets, testing::Values("socketOld", "socket"));

TEST_P(SocialNetworkOverSockets, TheRowConnects) {
  Open();
  const int diamonds = Diamonds();
  TapRow("Facebook");
  game->UntilTrue("the status", [&] { return StatusOf("Facebook") == "Connected"; });
  // The socket's answer is not among the requests that the check below lets finish.
  game->Seconds(1);
  ExpectInStepWithServer();
  EXPECT_EQ(ServerDiamonds(), diamonds + 3);
  // No HTTP request was made in the whole run, so the reward that the server shows above can have
  // come only through the socket.
  EXPECT_THAT(game->Network().Urls(), testing::IsEmpty());
}

}  // namespace
