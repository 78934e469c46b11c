// Game services, the calls that link an account to them, and the legal popups.
#include <gmock/gmock.h>

#include "app/legal/help_and_support.h"
#include "app/scenes/main_menu.h"
#include "app/settings/app_settings.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "host/scene/node.h"
#include "host/services/device.h"
#include "host/services/local_services.h"
#include "host/text/markup.h"
#include "host/ui/hit_test.h"
#include "host/ui/label.h"
#include "items/model/character.h"
#include "play/game_test.h"
#include "progression/model/achievement.h"
#include "social/accounts/account_link.h"
#include "social/accounts/account_lookup.h"
#include "social/accounts/settings_gps.h"
#include "social/offers/game_services_offer.h"
#include "social/profiles/player_info_new.h"
#include "support/test_commands.h"

namespace {

using SignIn = host::ServiceOutcomes::SignIn;
using testing::Contains;
using testing::ElementsAre;

// The user id a sign-in yields unless a test sets serviceUserId, so finding it in the preferences
// shows that the service's identity has replaced the local one.
constexpr const char* kServiceId = "local-user";

MPlayerPrefs& Prefs() { return MPlayerPrefs::Instance(); }

class Account : public GameTest {
 protected:
  // Needs a launched game. IsConnected turns true when an attempt ends, even a failed one, so the
  // wait alone proves nothing about success; the outcome set first is what makes it succeed. That
  // outcome stays set for later attempts in the same test.
  void SignInAsServiceUser() {
    game->Services().outcomes.gameServices = SignIn::SignedIn;
    AppSettings::gameService->Connect(nullptr, nullptr);
    game->UntilTrue("the sign-in ends", [] { return AppSettings::gameService->IsConnected(); });
  }

  // Asks the server directly instead of through the game, so the answer does not depend on what
  // the client believes about its account.
  bool ServerKnows(const std::string& id) {
    return server.Get("player/playerexists/" + id)["parram"]["exists"].AsBool();
  }

  // Keeps the order of the outbox, which lets callers compare exact sequences as well as look for
  // single names.
  std::vector<std::string> SentTo(std::string_view service) {
    std::vector<std::string> names;
    for (const auto& sent : game->Services().Outbox()) {
      if (sent.service == service) names.push_back(sent.name);
    }
    return names;
  }
};

TEST_F(Account, AFailedSignInAtStartUpKeepsTheIdentityAndSaysSo) {
  // This saved preference makes the launch try to sign in, so it must be set before Launch. No
  // outcome is set here, and the attempt fails.
  preferences.Set("gameServices", "connected");
  SignUp();
  Launch();
  game->UntilTrue("the message", [&] { return game->Shows("Google Play Games connection failed"); });
  game->Seconds(0.4f);
  Shot("sign_in_failed");
  UntilMainMenu();
  EXPECT_EQ(MDomainCache::player->getPlayerId(), account.id);
  // The preference outlives the failure: it still says connected while the live status is
  // Disconnected.
  EXPECT_TRUE(Prefs().GameServiceConnected());
  EXPECT_EQ(AppSettings::gameService->getStatus(), "Disconnected");
}

// Two accounts compete: yellow is saved on the device, green belongs to the service user. The belt
// of the loaded player tells which one won.
TEST_F(Account, TheSignInAtStartUpDecidesWhichAccountIsLoaded) {
  const StandinAccount linked = server.CreateAccount("green");
  SignUp("yellow");
  preferences.Set("gameServices", "connected");
  settings.Set("gameServicesSignIn", "signedIn").Set("serviceUserId", linked.id);
  Launch();
  UntilMainMenu();
  EXPECT_EQ(MDomainCache::player->getBelt(), "green");
  EXPECT_EQ(AppSettings::gameService->getStatus(), "Connected");
}

TEST_F(Account, ASecondAttemptIsNotOverBeforeItsOwnAnswer) {
  StartAtMainMenu();
  SettingsGPS& services = *AppSettings::gameService;
  const auto failures = New<CountingEvent>();
  const auto successes = New<CountingEvent>();
  services.Connect(failures, successes);
  game->Frames(2);
  // True after a failure as well: the attempt is over, yet the player id is still that of the
  // local account.
  ASSERT_TRUE(services.IsConnected());
  EXPECT_EQ(Prefs().PlayerId(), account.id);

  game->Services().outcomes.gameServices = SignIn::SignedIn;
  services.Connect(failures, successes);
  // Checked before any frame runs. If Connect did not clear the ended state at once, a caller
  // waiting on IsConnected would take the first attempt's failure for the second's answer.
  EXPECT_FALSE(services.IsConnected());
  game->Frames(2);
  EXPECT_TRUE(services.IsConnected());
  EXPECT_EQ(Prefs().PlayerId(), kServiceId);
  // Both attempts share these counters, so one of each means that every attempt raised a single
  // event, and the right one.
  EXPECT_EQ(failures->count, 1);
  EXPECT_EQ(successes->count, 1);
}

TEST_F(Account, ADesktopSignsInOnlyAsAConfiguredDeveloper) {
  settings.Set("platform", "desktop");
  StartAtMainMenu();
  // On desktop the attempt ends within the call, so no frames are run before the checks. With no
  // developer id configured it ends without touching the player id or the preference.
  AppSettings::gameService->Connect(nullptr, nullptr);
  EXPECT_TRUE(AppSettings::gameService->IsConnected());
  EXPECT_EQ(Prefs().PlayerId(), account.id);
  EXPECT_FALSE(Prefs().GameServiceConnected());

  Config::Current().editorPlayerId = "developer";
  AppSettings::gameService->Connect(nullptr, nullptr);
  EXPECT_EQ(Prefs().PlayerId(), "developer");
  EXPECT_TRUE(Prefs().GameServiceConnected());
}

TEST_F(Account, AchievementsGoToConnectedGameServicesAndAreOtherwiseKeptHere) {
  StartAtMainMenu();
  // Returns whether the achievement was marked complete locally. The object is gone afterwards,
  // but its 5 points remain in the static total.
  const auto completed = [](const std::string& id) {
    KAchievement achievement;
    achievement.attach({.id = id, .points = 5});
    achievement.complete();
    return achievement.isCompleted();
  };
  EXPECT_TRUE(completed("kept"));
  SignInAsServiceUser();
  EXPECT_FALSE(completed("sent"));
  // An exact match, so it also shows that connecting did not send the achievement kept earlier.
  EXPECT_THAT(SentTo("achievement"), ElementsAre("sent"));
  // Both completions count, wherever they went: 5 + 5 = 10.
  EXPECT_EQ(KAchievement::totalPoints, 10);
}

TEST_F(Account, TheSettingsRowMakesTheOfferOrDisconnects) {
  StartAtMainMenu();
  const auto row = New<EVENT_SETTINGS_GOOGLE_PLAY>(nullptr);
  row->Execute();
  game->Seconds(0.5f);
  Shot("game_services_offer");
  EXPECT_TRUE(game->Shows("To use this account on more devices"));
  // A point beside the offer; tapping there dismisses it.
  game->Tap(Vec2(20, 700));
  EXPECT_FALSE(game->Find("SocialOffer"));

  SignInAsServiceUser();
  // The same row object now takes the other branch, because the connection state is read on each
  // Execute.
  row->Execute();
  EXPECT_FALSE(game->Find("SocialOffer"));
  EXPECT_FALSE(Prefs().GameServiceConnected());
  EXPECT_EQ(game->Services().GetGameServices().UserId(), "");
}

TEST_F(Account, ALinkMovesTheAccountToTheServiceIdHereAndOnTheServer) {
  StartAtMainMenu();
  SignInAsServiceUser();
  // The sign-in has already put the service id in the preferences, so the call has to be given the
  // old id to say which account moves.
  const auto link = New<SERVER_EVENT_SERVICE_CONNECT>(account.id);
  link->Execute();
  game->UntilTrue("the link", [&] { return link->CallFinished(); });
  EXPECT_FALSE(link->CallFailed());
  EXPECT_EQ(MDomainCache::player->getPlayerId(), kServiceId);
  EXPECT_TRUE(ServerKnows(kServiceId));
  // The old id must be gone too, otherwise the account would have been copied and not moved.
  EXPECT_FALSE(ServerKnows(account.id));
}

TEST_F(Account, TheAccountInPlayCanReplaceAnotherOrBeRemovedForIt) {
  const StandinAccount older = server.CreateAccount("green");
  const StandinAccount unwanted = server.CreateAccount();
  // Makes the sign-in yield the older account's id, which is the one the override then fills with
  // the account in play.
  settings.Set("serviceUserId", older.id);
  StartAtMainMenu("yellow");
  SignInAsServiceUser();

  New<SERVER_EVENT_REMOVE_NEW_ACCOUNT>(unwanted.id)->Execute();
  New<SERVER_EVENT_OVERRIDE_ACCOUNT>(account.id)->Execute();
  // Only this last call is waited for, so the checks below rely on the two calls before it having
  // been handled by the time it finishes.
  const auto view = New<SERVER_EVENT_RETURN_PLAYER>();
  view->Execute();
  game->UntilTrue("the view", [&] { return view->CallFinished(); });
  EXPECT_FALSE(ServerKnows(unwanted.id));
  const Ref<Player> shown = view->ServerResponse().To<Player>();
  EXPECT_EQ(shown->getName(), account.name);
  EXPECT_TRUE(shown->getCharacter()->getKimono());
}

// One unusable answer to the link call and the text the player must see for it. The name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct BadAnswer {
  const char* name;
  int status;
  const char* body;
  const char* shown;
};

class FailedLink : public Account, public testing::WithParamInterface<BadAnswer> {};

// Signing in has already switched the preferences to the service id, so a failed link has to undo
// that: id and name return to the account in play and the connected flag is cleared.
TEST_P(FailedLink, LeavesThePlayerWithTheAccountInPlay) {
  StartAtMainMenu();
  SignInAsServiceUser();
  game->Network().intercept = [](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
    // Returning nullopt lets a request go on to the server, so the link call alone gets the bad
    // answer.
    if (!request.url.ends_with("serviceconnect")) return std::nullopt;
    return host::HttpResponse{.status = GetParam().status, .body = GetParam().body};
  };
  New<SERVER_EVENT_SERVICE_CONNECT>(account.id)->Execute();
  game->UntilTrue(
      "the message", [&] { return game->Shows(GetParam().shown); }, 2);
  EXPECT_EQ(Prefs().PlayerId(), account.id);
  EXPECT_EQ(Prefs().UserName(), account.name);
  EXPECT_FALSE(Prefs().GameServiceConnected());
}

// The message in the body is shown whatever the status, 200 or 403 alike. Without one, as with {}
// or an empty body, the fallback text appears.
INSTANTIATE_TEST_SUITE_P(Account, FailedLink,
                         testing::Values(BadAnswer{"Refused", 200, R"({"message": "No!", "parram": false})", "No!"},
                                         BadAnswer{"Empty", 200, "{}", "ERROR AT GETTING MESSAGE"},
                                         BadAnswer{"Broken", 500, "", "ERROR AT GETTING MESSAGE"},
                                         BadAnswer{"Maintenance", 403, R"({"message": "Back soon"})", "Back soon"}),
                         [](const auto& answer) { return answer.param.name; });

class Terms : public Account {
 protected:
  // Expects that no SignUp came before: a launch without a saved account stops at this popup.
  void LaunchToTerms() {
    Launch();
    game->Until("TermsAndPrivacy");
    game->Seconds(0.5f);
  }
};

TEST_F(Terms, TheLinksOpenTheirDocumentsAndOnlyOkGoesOn) {
  LaunchToTerms();
  Shot("terms");
  game->Tap("terms");
  game->Tap("privacy");
  // Lies outside the links and the button. The exact list of two addresses below shows it opened
  // nothing, and the later tap on OK shows the popup stayed open.
  game->Tap(Vec2(20, 100));
  EXPECT_THAT(host::Device::Current().TakeRequests().urls,
              ElementsAre(AppSettings::TERMS_OF_SERVICE, AppSettings::PRIVACY_POLICY));

  game->Tap("TermsAndPrivacy/bg/OK");
  game->Frames(5);
  EXPECT_FALSE(game->Find("TermsAndPrivacy"));
  EXPECT_THAT(SentTo("analytics"), testing::IsSupersetOf({"TermsAccepted", "AccDeclined"}));
  EXPECT_EQ(RequestsTo("playerexists"), 1);
}

// Walks the label's visible characters, gathers each coloured run into a word and hit-tests the
// middle of every character in it. With "Terms", five points must be caught by the node "terms"
// before the run ends and the next link is expected.
TEST_F(Terms, EachLinkLiesOverAllOfItsWord) {
  LaunchToTerms();
  const host::Node& content = game->Get("TermsAndPrivacy/bg/content");
  const host::Label& label = content.Require<host::Label>();
  const std::vector<host::MarkedCharacter> shown = host::ReadMarkup(label.Text(), true);
  // The coloured words, in the order of the text, and the link that must catch a tap anywhere on them.
  const std::vector<std::pair<std::u32string, std::string>> links{{U"Terms", "terms"}, {U"Privacy Policy", "privacy"}};
  std::size_t link = 0;
  std::u32string word;
  for (int i = 0; i < int(shown.size()); ++i) {
    if (!shown[i].color) continue;
    word += shown[i].code;
    // A run ends at the last character or before an uncoloured one. The space in "Privacy Policy"
    // therefore joins the word but is not hit-tested.
    const bool wordEnds = i + 1 == int(shown.size()) || !shown[i + 1].color;
    if (shown[i].code != U' ') {
      // Guards the index below: a third coloured run would otherwise read past the list.
      ASSERT_LT(link, links.size());
      const Vec2 left = label.Caret(i).Center();
      const Vec2 right = label.Caret(i + 1).Center();
      // The middle lies halfway between the carets on either side. When the text wraps after this
      // character the next caret is on another line, so a point 4 units right of the left caret is
      // used instead.
      const Vec2 middle = right.y == left.y ? (left + right) / 2.0f : left + Vec2(4, 0);
      const host::Node* caught = host::HitTest(host::LocalToScreen(content, middle));
      EXPECT_TRUE(caught && caught->Name() == links[link].second)
          << "character " << i << " of " << links[link].second << " is caught by "
          << (caught ? caught->Name() : "none");
    }
    if (wordEnds) {
      EXPECT_TRUE(word == links[link].first) << links[link].second;
      word.clear();
      ++link;
    }
  }
  // Without this, a text with too few coloured runs would pass, since the loop would simply check
  // less.
  EXPECT_EQ(link, links.size());
}

TEST_F(Terms, ANewServiceUserIsLookedUpUntilTheServerAnswers) {
  settings.Set("gameServicesSignIn", "signedIn");
  LaunchToTerms();
  // Set after the popup is up, so the launch itself talks to the real test server. From here every
  // request gets an answer without content.
  game->Network().intercept = [](const auto&) { return host::HttpResponse{.status = 200, .body = "{}"}; };
  game->Tap("TermsAndPrivacy/bg/OK");
  game->UntilTrue("the message", [&] { return game->Shows("ERROR AT GETTING MESSAGE"); });
  EXPECT_THAT(SentTo("analytics"), testing::Not(Contains("AccLinked")));

  game->Network().intercept = nullptr;
  // Nothing is tapped in these seconds, so the lookup must repeat by itself once the server can be
  // reached again.
  game->Seconds(4);
  EXPECT_THAT(SentTo("analytics"), Contains("AccLinked"));
  EXPECT_FALSE(game->Find("RECONNECT"));
  EXPECT_EQ(Prefs().PlayerId(), kServiceId);
}

TEST_F(Account, TheHelpPopupClosesByItsButtonOrATapBesideIt) {
  settings.Set("supportMail", "help@dojo.example");
  StartAtMainMenu();
  const auto show = New<EVENT_HELP_AND_SUPPORT_SHOW>(SMainMenu::Instance().PlayerInfo);
  show->Execute();
  game->Seconds(0.5f);
  Shot("help");
  // A tap on the popup's own background must leave it open, unlike the tap beside it further down.
  game->Tap("HelpAndSupportPopup/bg");
  EXPECT_TRUE(game->Shows("help@dojo.example"));
  game->Tap("HelpAndSupportPopup/Close");
  EXPECT_FALSE(game->Find("HelpAndSupportPopup"));

  // Running the same event again must open a new popup after the first was closed.
  show->Execute();
  game->Seconds(0.5f);
  ASSERT_TRUE(game->Find("HelpAndSupportPopup"));
  game->Tap(Vec2(20, 200));
  EXPECT_FALSE(game->Find("HelpAndSupportPopup"));
}

}  // namespace
