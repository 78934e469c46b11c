// A newcomer's way from an empty data folder to the main menu.
#include <gmock/gmock.h>

#include <map>

#include "app/scenes/main_menu.h"
#include "app/startup/splash_screen.h"
#include "chests/model/my_chests.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/camera.h"
#include "host/scene/node.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "play/bout_player.h"
#include "play/lesson_player.h"
#include "play/newcomer.h"
#include "play/tournament_test.h"
#include "support/logged_errors.h"
#include "support/own_process.h"
#include "tutorial/fight/tutorial_fight_scene.h"
#include "tutorial/first_run/player_creation_scene.h"
#include "tutorial/model/constants_tutorial.h"

namespace {

constexpr const char* kFailure = "ERROR AT GETTING MESSAGE";
constexpr const char* kFirstTournament = "tutorial_white_1";
constexpr const char* kBundle = "init/getallmy";
// How often one call is sent before it gives up. The interceptor that fails calls for good depends
// on it being exact.
constexpr int kTriesOfARequest = 4;

MPlayerPrefs& Prefs() { return MPlayerPrefs::Instance(); }

class FirstRun : public TournamentTest {
 protected:
  // Made anew for each call and keeps nothing between them; how far the newcomer has come is the
  // game's own state. It needs a launched game.
  Newcomer Novice() { return Newcomer(*game); }

  void UntilFailureIsShown() {
    game->UntilTrue("the failure is shown", [&] { return game->Shows(kFailure); });
  }

  // Holds both right after the win and after a restart. Exactly one win is expected, so a report
  // that is sent again must not count twice.
  void ExpectMenusAfterTheWin() {
    EXPECT_FALSE(game->Find("SplashScreen"));
    EXPECT_FALSE(SPlayerCreationNew::IsBuilt());
    EXPECT_FALSE(STutorialFight::IsBuilt());
    EXPECT_EQ(MDomainCache::player->getWins(), 1);
    EXPECT_EQ(MDomainCache::player->getPlayerId(), Prefs().PlayerId());
    EXPECT_FALSE(MDomainCache::myChests->noTutorialChests());
    ExpectInStepWithServer();
  }

  /// One run of the game over the test's data folder.
  void InOneRun(const std::function<void()>& play) {
    InOwnProcess([&] {
      Launch();
      play();
    });
  }
};

struct Starter {
  const char* name;
  const char* id;
  // Holds the signs around the word too, so the word has to stand between two tags of the shown
  // text; the bare word elsewhere does not match.
  const char* greeting;
};

class EachStarter : public FirstRun, public testing::WithParamInterface<Starter> {};

TEST_P(EachStarter, LeadsToTheMainMenuAndTheNextStartGoesStraightThere) {
  InOneRun([&] {
    Novice().CreatePlayer("Kestrel", GetParam().name);
    Novice().UntilFight();
    EXPECT_TRUE(CONSTANTS_TUTORIAL::isSameStep("FIGHT"));
    EXPECT_EQ(game->TextOf("ComicPreFight/username"), "Kestrel");
    game->UntilTrue("the greeting", [&] { return game->Shows(GetParam().greeting); });
    Novice().WinFirstFight();
    Novice().LeaveWinScreen();
    Shot("first_menu");
    // The step moves on from FIGHT only with the win, which is what tells a later start that the
    // first fight is done.
    EXPECT_TRUE(CONSTANTS_TUTORIAL::isSameStep("ABILITY"));
    ExpectMenusAfterTheWin();
  });
  InOneRun([&] {
    UntilMainMenu();
    EXPECT_EQ(MDomainCache::player->getName(), "Kestrel");
    EXPECT_EQ(MDomainCache::player->getIdCharacter(), GetParam().id);
    EXPECT_EQ(MDomainCache::player->getCountryName(), Prefs().Country());
    EXPECT_EQ(MDomainCache::player->getLosses(), 0);
  });
}

INSTANTIATE_TEST_SUITE_P(FirstRun, EachStarter,
                         testing::Values(Starter{"Tarquell", "ch_33", ">range<"}, Starter{"Sevrin", "ch_32", ">speed<"},
                                         Starter{"Roskel", "ch_31", ">strength<"}),
                         [](const auto& starter) { return starter.param.name; });

TEST_F(FirstRun, TheMenusThatItBuildsCanBeSwipedAndLeadToTheNextFight) {
  Launch();
  Novice().PlayFirstRun();
  // A drag to the right brings in the page on the left, hence the negative position. The drag back
  // returns to the page from which the next fight is started.
  game->Drag({60, 500}, {480, 500});
  game->Seconds(1);
  EXPECT_LT(MCamera::Main()->GetPosition().x, -1000);
  game->Drag({480, 500}, {60, 500});
  game->Seconds(1);

  // The guide has the first chest opened, and its lesson done, before the next fight.
  TapFight("tutorial_white_2");
  UntilOnStage();
  EXPECT_TRUE(Fighter().Play(BoutPlayer::Aim::Win));
  LeaveEndScreen();
}

TEST_F(FirstRun, TheSplashsCountIsGoneBeforeTheFirstComicShowsThroughIt) {
  InOneRun([&] {
    Novice().AcceptTerms();
    game->Until("Comic");
    // The splash stays whole for a moment and then fades over the comic.
    game->Seconds(0.3f);
    // Guards the checks below: they mean something only while the splash is still there over the
    // comic.
    ASSERT_TRUE(game->Find("SplashScreen"));
    Shot("first_comic_under_the_splash");
    for (const char* part : {"status", "BarBlack", "BarGold", "Loading"}) {
      // The group of each part is checked and not that of the whole splash, which is still opaque
      // at this moment.
      const auto* group = game->Get(std::string("SplashScreen/") + part).Get<host::CanvasGroup>();
      EXPECT_TRUE(group && group->Alpha() == 0) << part;
    }
    game->UntilGone("SplashScreen");
    // Hiding the parts must not outlast this showing, or the next one would have no count.
    Splash().Show();
    EXPECT_EQ(game->Get("SplashScreen/status").Require<host::CanvasGroup>().Alpha(), 1)
        << "it is back for the next showing";
  });
}

TEST_F(FirstRun, ARefusedNameAndImpatientTapsDoNotStopIt) {
  const std::string taken = server.CreateAccount().name;
  Launch();
  Novice().AcceptTerms();
  game->Until("UsernameChoose");
  // The whole text has to match: NEW1 to NEW999, without a leading zero.
  EXPECT_THAT(game->TextOf("inputBox/text"), testing::MatchesRegex("NEW[1-9][0-9]{0,2}"));
  for (const std::string& name : {std::string("Kes"), taken, std::string("Kestrel")}) {
    // Runs before each entry and so judges the one before it: the country page must not have come
    // after "Kes" nor after the taken name. "Kestrel" is proved by ConfirmCountry, which needs
    // that page.
    EXPECT_FALSE(game->Find("PlayerCreationNew/CountryChoose"));
    Novice().EnterName(name);
  }
  Novice().ConfirmCountry();
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("Comic_Sevrin_Selected"));
  game->UntilGone("BlockerFade");
  Shot("starter_page");

  // Keeps the request for the new player under way during the taps that follow. They must neither
  // change the choice nor send a second request, which the count at the end confirms.
  game->Network().latency = 20;
  Novice().ChooseStarter("Roskel");
  game->Tap("Comic_Tarquell_Selected_Btn");
  game->Tap("CharacterChoose/choose");
  EXPECT_TRUE(game->Find("Comic_Roskel_Selected"));
  EXPECT_FALSE(game->Find("Comic_Sevrin_Selected"));

  // A tap and the comic's own clock can fall into one frame. Here it passes both of its last steps unseen.
  game->Until("PlayerCreationNew/Comic");
  game->Seconds(1.5f);
  ASSERT_FALSE(game->Find("ComicPreFight"));
  // Notifies the button directly, as no frame may pass between the four steps; a tap through the
  // game would let some run.
  for (int step = 0; step < 4; ++step) game->Get("blockerNext/blocker").Require<host::Button>().onClick.Notify();
  game->UntilTrue(
      "the fight begins", [&] { return game->Find("TutorialFight"); }, 5);
  EXPECT_EQ(RequestsTo("player/create"), 1);
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), "ch_31");
}

TEST_F(FirstRun, ARestartBeginsAnewUntilThePlayerExistsAndThenLeavesTheFightToTheMenu) {
  const std::vector<std::function<void()>> steps{
      [&] { game->Until("TermsAndPrivacy"); }, [&] { Novice().AcceptTerms(); }, [&] { Novice().EnterName("Kestrel"); },
      [&] { Novice().ConfirmCountry(); }, [&] { Novice().ChooseStarter("Roskel"); }};
  // Five runs, each one step longer than the last. With last at 2, for instance, a run ends after
  // the name is entered. The next begins at the terms again, which shows that nothing was kept.
  for (std::size_t last = 0; last < steps.size(); ++last) {
    InOneRun([&] {
      for (std::size_t step = 0; step <= last; ++step) steps[step]();
      game->Frames(5);
    });
  }
  // The last run above chose a starter, so the player exists by now and this start skips the
  // creation.
  InOneRun([&] {
    UntilMainMenu();
    EXPECT_EQ(MDomainCache::player->getName(), "Kestrel");
    Fight(kFirstTournament);
    ASSERT_TRUE(Fighter().Play(BoutPlayer::Aim::Win));
    LeaveEndScreen();
    ExpectMenusAfterTheWin();
  });
}

TEST_F(FirstRun, ALostBoutIsFoughtAgainAndItsWinLeadsToTheMenus) {
  Launch();
  Novice().CreatePlayer();
  Novice().UntilFight();
  LessonPlayer pupil(*game);
  pupil.PlayLessons();
  const STutorialFight& fight = STutorialFight::Instance();
  BoutPlayer loser(*game, fight.playerL, fight.playerR);
  // PlayUntil stops as soon as no bout is on, which is also true before one begins. Without this
  // wait it would end at once, with nothing lost.
  loser.UntilBoutBegins();
  loser.PlayUntil(BoutPlayer::Aim::Lose, [] { return !LessonPlayer::BoutIsOn(); });
  game->UntilTrue("the narrator's comfort", [&] { return game->Shows("Try harder, You can do it warrior!"); });
  EXPECT_EQ(RequestsTo("match"), 0) << "a lost first bout is not reported";

  pupil.WinBout();
  Novice().LeaveWinScreen();
  // The lost bout leaves no trace in the player's record either.
  EXPECT_EQ(MDomainCache::player->getLosses(), 0);
  ExpectMenusAfterTheWin();
}

TEST_F(FirstRun, ARestartInTheLessonsLeavesTheFightToTheMenu) {
  InOneRun([&] {
    Novice().CreatePlayer("Kestrel", "Tarquell");
    Novice().UntilFight();
    LessonPlayer(*game).FollowUntil([&] { return game->Shows("Let's see what you got."); });
  });
  InOneRun([&] {
    UntilMainMenu();
    EXPECT_EQ(MDomainCache::player->getIdCharacter(), "ch_33");
    EXPECT_TRUE(CONSTANTS_TUTORIAL::isSameStep("FIGHT"));
    Fight(kFirstTournament);
    ASSERT_TRUE(Fighter().Play(BoutPlayer::Aim::Win));
    LeaveEndScreen();
    ExpectMenusAfterTheWin();
  });
}

TEST_F(FirstRun, ARestartOnTheWinScreenKeepsTheWin) {
  InOneRun([&] {
    Novice().CreatePlayer();
    Novice().UntilFight();
    Novice().WinFirstFight();
    // The run ends with the win screen still up, so the menus are never reached in it. The next
    // run has to find the win already kept.
    game->Until("EndScreen");
  });
  InOneRun([&] {
    UntilMainMenu();
    ExpectMenusAfterTheWin();
  });
}

TEST_F(FirstRun, EveryRequestMayFailOnceAndAServiceUserIsLinked) {
  settings.Set("gameServicesSignIn", "signedIn");
  Launch();
  // One switch serves all requests: the first, third and fifth fail, the second and fourth pass.
  // It lives in the lambda itself, which is why that is mutable.
  game->Network().intercept = [failing = false](const auto&) mutable -> std::optional<host::HttpResponse> {
    failing = !failing;
    return failing ? std::optional(host::HttpResponse{.status = 500}) : std::nullopt;
  };
  Novice().PlayFirstRun();
  game->Network().intercept = nullptr;
  // The player goes by the id of the game service's user, so the link was made in spite of the
  // failures.
  EXPECT_EQ(Prefs().PlayerId(), "local-user");
  ExpectMenusAfterTheWin();
}

TEST_F(FirstRun, EveryCallAfterTheTermsMayFailForGood) {
  settings.Set("gameServicesSignIn", "signedIn");
  Launch();
  // The interceptor is set only once this page is up, so the calls of the start itself still
  // succeed.
  game->Until("TermsAndPrivacy");
  std::map<std::string, int> tries;
  game->Network().intercept = [&](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
    // Counts by address: tries 1 to 4 fail and the fifth passes. A call thus uses up all its tries
    // and gives up, and the same call made again by the player succeeds.
    if (++tries[request.url] > kTriesOfARequest) return std::nullopt;
    return host::HttpResponse{.status = 500};
  };

  Novice().AcceptTerms();
  Novice().EnterName("Kestrel");
  // The first entry spent its four tries in vain; this one is the fifth and gets through. The
  // starter is chosen twice for the same reason.
  Novice().EnterName("Kestrel");
  Novice().ConfirmCountry();
  Novice().ChooseStarter("Roskel");
  game->UntilGone("choose/Loading");
  EXPECT_TRUE(game->Shows(kFailure));
  Novice().ChooseStarter("Tarquell");
  Novice().UntilFight();
  // Linking the service's user failed for good too, and the first run went on without it.
  EXPECT_FALSE(Prefs().GameServiceConnected());
  Novice().WinFirstFight();
  UntilFailureIsShown();
  Novice().LeaveWinScreen();

  // The interceptor refers to the local map, so it has to go before the test returns.
  game->Network().intercept = nullptr;
  EXPECT_EQ(RequestsTo("player/getmy/"), 0) << "nothing may reload";
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), "ch_33");
  ExpectMenusAfterTheWin();
}

TEST_F(FirstRun, AnEmptyAnswerCreatesNobodyAndTheWinWaitsForTheCollections) {
  Launch();
  AnswerWith("player/create", Answered("{}"));
  Novice().CreatePlayer();
  UntilFailureIsShown();
  EXPECT_FALSE(MDomainCache::player);
  // No step is recorded either, so the newcomer can simply choose again on the same page.
  EXPECT_EQ(Prefs().GetTutorialStep(), "");

  // From here the server answers player/create again, so the second choice works. The collections
  // stay empty instead, which holds back the report of the win.
  AnswerWith(kBundle, Answered("{}"));
  Novice().ChooseStarter("Sevrin");
  Novice().UntilFight();
  Novice().WinFirstFight();
  game->Seconds(4);
  EXPECT_EQ(RequestsTo("wonmatch"), 0);

  game->Network().intercept = nullptr;
  Novice().LeaveWinScreen();
  ExpectMenusAfterTheWin();
}

TEST_F(FirstRun, AWinWhoseAnswerIsLostLeadsToTheMenusWithItsRewards) {
  Launch();
  game->Network().intercept = [&](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
    // The count includes the request at hand: the first report finds 1 and is caught, the second
    // finds 2 and passes. That makes the two expected at the end.
    if (!request.url.ends_with("wonmatch") || RequestsTo("wonmatch") > 1) return std::nullopt;
    // The server books the win before the answer is dropped, so the second report is about a win
    // that it already knows.
    server.Post("tournament/wonmatch", Json::Parse(request.body));
    return host::HttpResponse{.error = "Connection reset"};
  };
  Novice().PlayFirstRun();
  EXPECT_EQ(RequestsTo("wonmatch"), 2);
  ExpectMenusAfterTheWin();
}

TEST_F(FirstRun, AWinThatIsRefusedAsAlreadyReportedStillBringsItsRewards) {
  Launch();
  game->Network().intercept = [&](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
    // Every report is caught, so the game never gets a good answer to one. The rewards must reach
    // it in another way.
    if (!request.url.ends_with("wonmatch")) return std::nullopt;
    server.Post("tournament/wonmatch", Json::Parse(request.body));
    return Answered(R"({"message": "That tournament is finished", "parram": false})");
  };
  Novice().PlayFirstRun();
  ExpectMenusAfterTheWin();
}

TEST_F(FirstRun, AMenuSceneThatFailsIsReportedAndTheOthersAreShown) {
  // Stands before Launch so that it hears errors from the very start.
  const LoggedErrors errors;
  Launch();
  AnswerWith("debug/loaderror", {.error = "Connection refused"});
  Novice().CreatePlayer();
  Novice().UntilFight();
  Novice().WinFirstFight();
  game->Until("EndScreen");
  // Makes the main overlay fail while it loads. It is cleared only on the win screen, so that the
  // fight before it runs as usual and the menus find it missing.
  MDomainCache::myAbilities = nullptr;
  Novice().LeaveWinScreen();
  EXPECT_THAT(errors.Messages(), testing::Contains(testing::HasSubstr("Error at loading Main Overlay: ")));
  // Sending the error to the server is tried although the connection is refused, and that second
  // failure must not stop the menus.
  EXPECT_GT(RequestsTo("debug/loaderror"), 0);
  EXPECT_TRUE(game->Find("fightBtn"));
  EXPECT_FALSE(game->Find("SplashScreen"));
}

TEST_F(FirstRun, TheDevelopmentSwitchesStartTheTutorialOver) {
  Launch();
  Novice().CreatePlayer();
  Novice().UntilFight();
  SPlayerCreationNew::Instance().Destroy();
  STutorialFight& fight = STutorialFight::Instance();

  // Each switch is set before the fight is destroyed, because the rebuilding that follows is what
  // has to notice it.
  STutorialFight::NOOB_PLAYER = true;
  fight.Destroy();
  game->UntilTrue("the fight is built again", STutorialFight::IsBuilt);
  EXPECT_TRUE(MDomainCache::tutorialPlayer && MDomainCache::tutorialAi);

  STutorialFight::SECOND_STAGE = true;
  fight.Destroy();
  game->Until("tutorialComic");
  // The fight is looked for before each tap, since the comic is gone once it stands and could not
  // be tapped. Twenty taps are the limit, so a comic that never ends fails the test and does not
  // hang it.
  for (int taps = 0; taps < 20 && !STutorialFight::IsBuilt(); ++taps) game->Tap("tutorialComic");
  EXPECT_TRUE(STutorialFight::IsBuilt());
  EXPECT_FALSE(game->Find("tutorialComic"));
}

}  // namespace
