/*
 * Plays whole matches from the menus through the versus screen and the bout to the end screen and
 * back, and checks that progress, rewards and requests match the server even when something breaks
 * on the way. FightFlow sets up the account before the launch, then a scenario taps into a fight
 * and lets Fighter play for a win or a loss. Failures come from replaced answers, a silent server
 * or a reload at a chosen moment, and ExpectRescueToMenus then proves that the game can be played
 * on. Retry, AbandonedMatch and OpponentsWays build on the same helpers, and a few scenarios watch
 * which pictures are loaded, hidden or released.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/reconnect/reconnect.h"
#include "app/scenes/static_objects.h"
#include "chests/model/my_chests.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/model/ai.h"
#include "fight/presentation/fight_scene.h"
#include "fight/presentation/stage/stage_layers.h"
#include "framework/audio/audio_player.h"
#include "host/assets/sprite.h"
#include "host/audio/audio.h"
#include "host/render/cover.h"
#include "host/render/draw_list.h"
#include "host/render/drawable.h"
#include "host/render/layers.h"
#include "host/render/screen.h"
#include "host/ui/image.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "play/tournament_test.h"
#include "progression/model/tournament.h"
#include "shop/elixirs/elixir_offer.h"
#include "shop/model/elixir.h"
#include "support/raw_server.h"

namespace {

// Their bouts end with the first point, which keeps these scenarios short.
/// Of the red belt. Its round has three opponents.
constexpr const char* kFlash = "flash_red_1";
/// Of the orange belt. Its seventh win brings a chest.
constexpr const char* kGoldenRun = "golden_orange_1";

class FightFlow : public TournamentTest {
 protected:
  // Sets up the account without launching, for scenarios that store preferences first or start the
  // game in their own way. Start is this plus the launch.
  void Prepare(const std::string& belt, const std::string& id, int earlierWins) {
    SignUp(belt);
    GrantMedals(kAllMedals);
    GrantWins(id, earlierWins);
  }

  // Earlier wins place the player within a round: kFlash has three opponents, so 1 leaves two to
  // beat and 2 makes the next win the last.
  void Start(const std::string& belt, const std::string& id, int earlierWins = 0) {
    Prepare(belt, id, earlierWins);
    Launch();
    UntilMainMenu();
  }

  // Looks up the fighter on stage at each call, so there must be a fight, and the result should
  // not be kept from one bout to the next.
  static RevealProperties& Own() { return SFight::Instance().playerL->Reveal(); }
  static RevealProperties& Opponent() { return SFight::Instance().playerR->Reveal(); }

  /// Where that top-level node is last drawn, in the order back to front; -1 when it draws nothing.
  static int LastLayerOf(std::string_view name) {
    const std::vector<host::Layer> layers = host::CollectLayers();
    // Goes from the front backwards, so the first hit is the layer drawn last. The index is
    // signed, as an unsigned one would never fall below 0. Names match as prefixes: "Fight" would
    // also find "FightUI".
    for (int index = int(layers.size()) - 1; index >= 0; --index) {
      for (const host::LayerItem& item : layers[index].items) {
        if (item.drawable->GetNode().Path().starts_with(name)) return index;
      }
    }
    return -1;
  }

  void BreakDown(const std::string& operation) { AnswerWith(operation, {.status = 500}); }

  // Six earlier wins make the win here the seventh, the one that brings the chest, and the loss
  // then ends the run. A failed ASSERT leaves only this helper, so the calling scenario would
  // still go on.
  void EndARunThatWonAChest() {
    Start("orange", kGoldenRun, 6);
    Fight(kGoldenRun);
    ASSERT_TRUE(Fighter().Play(Aim::Win));
    ASSERT_FALSE(Fighter().Play(Aim::Lose));
    UntilEndButtons();
  }

  /// The menus must come back by themselves, and FIGHT must lead into a bout that can be won.
  void ExpectRescueToMenus(const std::string& id) {
    UntilReloaded();
    // Lifted only once the reload has come, so that the failure lasts until the rescue; the menus
    // and the bout below need real answers again.
    game->Network().intercept = nullptr;
    UntilMainMenu();
    for (const char* gone : {"LoadingScreen", "Fight", "EndScreen"}) EXPECT_FALSE(game->Find(gone)) << gone;
    ExpectInStepWithServer();
    Fight(id);
    ASSERT_TRUE(Fighter().Play(Aim::Win));
    // A win does not end a golden run but leads into its next bout, so it takes a loss to reach
    // the end screen.
    if (Find(id)->isGoldenEndless()) {
      ASSERT_FALSE(Fighter().Play(Aim::Lose));
    }
    LeaveEndScreen();
    ExpectInStepWithServer();
  }
};

TEST_F(FightFlow, NextLeadsThroughTheVersusScreenToTheNextOpponent) {
  Start("red", kFlash, 1);
  TapFight(kFlash);
  game->Seconds(2);
  Shot("versus");
  // Kept as a reference, so that the second opponent can be told apart by identity even if both
  // had the same name.
  const Ref<Ai> first = MDomainCache::currentAi;
  EXPECT_EQ(game->TextOf("PlayerLInfo/name"), MDomainCache::player->getCharacter()->getName());
  EXPECT_EQ(game->TextOf("PlayerRInfo/name"), first->getCharacter()->getName());
  EXPECT_FALSE(game->Find("fightBtn"));
  UntilOnStage();
  ASSERT_TRUE(Fighter().Play(Aim::Win));

  FightOn();
  const Ref<Ai> second = MDomainCache::currentAi;
  ASSERT_NE(second, first);
  EXPECT_EQ(game->TextOf("PlayerRInfo/name"), second->getCharacter()->getName());
  EXPECT_EQ(game->TextOf("PlayerRInfo/blockLvl"), "Block level " + std::to_string(second->getBlockLvl()));
  UntilOnStage();
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  LeaveEndScreen();
  // One earlier win and the two here make up the three opponents, so the round is finished once.
  EXPECT_EQ(Find(kFlash)->getFinishedCount(), 1);
  ExpectInStepWithServer();
}

TEST_F(FightFlow, TryingABossAgainStartsAFreshMatchOfThreeRounds) {
  Start("white", "boss_white");
  TapFight("boss_white");
  game->Until("beforeBossComic");
  UntilOnStage();
  // Two lost rounds decide a match of three.
  for (int round = 0; round < 2; ++round) ASSERT_FALSE(Fighter().Play(Aim::Lose));
  FightOn();
  EXPECT_EQ(RequestsTo("losematch"), 1);

  // Win, loss, win ends 2 to 1. Had the two lost rounds been carried over, the loss in the middle
  // would have ended the match.
  for (const Aim aim : {Aim::Win, Aim::Lose, Aim::Win}) ASSERT_EQ(Fighter().Play(aim), aim == Aim::Win);
  game->Until("beforeBossComic");
  EXPECT_EQ(Own().RoundWins, 2);
  EXPECT_EQ(Opponent().RoundWins, 1);
  // The win is not reported while the comic is still up, only on the way to the end screen.
  EXPECT_EQ(RequestsTo("wonmatch"), 0);
  UntilEndButtons();
  EXPECT_EQ(RequestsTo("wonmatch"), 1);
  ExpectInStepWithServer();
}

TEST_F(FightFlow, ABossWithoutAComicIsLoadedWithoutOne) {
  Start("black", "boss_black");
  ASSERT_TRUE(Find("boss_black")->isFirstBoss());
  TapFight("boss_black");
  // Nothing waits for beforeBossComic here: the loading screen has to go away although this first
  // boss has none.
  game->UntilGone("LoadingScreen");
  Fighter().UntilBoutBegins();
  ExpectInStepWithServer();
}

TEST_F(FightFlow, AChallengeThatNeedsOtherMovesOnlyWarns) {
  Start("blue", "challenge_blue_1", 3);
  // The second attempt shows that closing the warning leaves the fight button working and that the
  // warning comes up again. No opponent may be asked for in either.
  for (int attempt = 0; attempt < 2; ++attempt) {
    TapFight("challenge_blue_1");
    game->Seconds(0.5f);
    Shot("missing_moves");
    EXPECT_FALSE(game->Find("LoadingScreen"));
    game->Tap("ChallengeWarning/bg/Close");
    game->UntilGone("ChallengeWarning");
  }
  EXPECT_EQ(RequestsTo("getai"), 0);
  ExpectInStepWithServer();
}

TEST_F(FightFlow, AnOpponentWhoNeverComesLeadsBackToTheMenus) {
  Start("red", kFlash);
  // Broken after the menus are up, so that the launch itself is not disturbed.
  BreakDown("getai");
  TapFight(kFlash);
  ExpectRescueToMenus(kFlash);
}

TEST_F(FightFlow, ASilentServerIsNoticedCoveredAndLeftOnceItAnswers) {
  Start("red", kFlash);
  server.Kill();
  // Takes over the port of the killed server and accepts connections without answering, so the
  // client has to run into its timeouts instead of being refused at once. The optional lets it
  // give the port back before the server restarts.
  std::optional<RawServer> silent(std::in_place, RawServer::StaySilent, server.Port());
  // Measured in real time, not in game time, because the timeouts of a real connection are what is
  // waited for: four of about five seconds make 20, with 10 to spare.
  const auto start = std::chrono::steady_clock::now();
  TapFight(kFlash);
  game->Until("RECONNECT");
  const std::chrono::duration<double> noticed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(noticed.count(), 30) << "four attempts of about five seconds";
  EXPECT_GE(silent->Accepted(), 4);
  game->Seconds(0.5f);
  EXPECT_GT(LastLayerOf("RECONNECT"), LastLayerOf("LoadingScreen")) << "the overlay lies over the versus screen";
  Shot("silent_server");

  // The port must be free again before the server restarts on it.
  silent.reset();
  server.Restart();
  ExpectRescueToMenus(kFlash);
}

TEST_F(FightFlow, AWinThatCannotBeReportedLeadsBackToTheMenus) {
  Start("red", kFlash);
  BreakDown("wonmatch");
  Fight(kFlash);
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  ExpectRescueToMenus(kFlash);
}

TEST_F(FightFlow, ARefusedWinShowsItsReasonAndNoWinScreen) {
  Start("red", kFlash);
  // Unlike a failed request this is a proper answer that says no through parram, so the player
  // gets to read its message before the menus come back.
  AnswerWith("wonmatch", Answered(R"({"message": "Not today", "parram": false})"));
  Fight(kFlash);
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  game->UntilTrue("the reason is shown", [&] { return game->Shows("Not today"); });
  ExpectRescueToMenus(kFlash);
}

TEST_F(FightFlow, AStrayAnswerDoesNotConfirmAWin) {
  Start("red", kFlash);
  // Neither yes nor no: parram is absent altogether. Taking it for a confirmation would show a win
  // that the server never counted.
  AnswerWith("wonmatch", Answered(R"({"error": "Bad gateway"})"));
  Fight(kFlash);
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  ExpectRescueToMenus(kFlash);
}

TEST_F(FightFlow, AWinThatIsAnsweredAfterAReloadIsNotPaidTwice) {
  Start("red", kFlash);
  Fight(kFlash);
  // Slow while the win is sent and fast again once it is on its way, so that the reload overtakes
  // the answer. The eight seconds then give the late answer time to arrive, and it must neither
  // open an end screen nor pay a second time.
  game->Network().latency = 300;
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  game->UntilTrue("the win is reported", [&] { return RequestsTo("wonmatch") == 1; });
  game->Network().latency = 0;
  SStaticObjects::Instance().Reconnect->ReloadApp();
  game->Seconds(8);

  EXPECT_FALSE(game->Find("EndScreen"));
  ExpectInStepWithServer();
}

TEST_F(FightFlow, AWonChestThatCannotBeFetchedLeadsBackToTheMenus) {
  Start("red", kFlash, 2);
  BreakDown("/chest/getmy");
  Fight(kFlash);
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  // The third win finishes the flash round, so the bout after the rescue is fought in another
  // tournament.
  ExpectRescueToMenus("difference_red_1");
}

TEST_F(FightFlow, AnOpponentWhoNeverComesForAnotherTryLeadsBackToTheMenus) {
  Start("red", kFlash, 1);
  Fight(kFlash);
  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  UntilEndButtons();
  // Broken only once the buttons are there, so that the request that fails is the one for the new
  // try.
  BreakDown("getai");
  game->Tap("EndScreen/FightAgain");
  ExpectRescueToMenus(kFlash);
}

TEST_F(FightFlow, AReloadInTheMiddleOfARunDoesNotPayItsRewardsTwice) {
  Start("orange", kGoldenRun);
  Fight(kGoldenRun);
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  // In a run the next bout follows without an end screen. The first win is confirmed by then, and
  // only the second one fails to be reported.
  Fighter().UntilBoutBegins();
  BreakDown("wonmatch");
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  ExpectRescueToMenus(kGoldenRun);
}

TEST_F(FightFlow, AReloadJustBeforeARunsLoseScreenDoesNotPayItsRewardsTwice) {
  Start("orange", kGoldenRun);
  Fight(kGoldenRun);
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  // Aims at the short gap between the end of the retry offer and the lose screen: the offer must
  // have started, then expired, and a tenth of a second later the reload strikes. The run played
  // afterwards must not pay the rewards of this one again.
  game->UntilTrue("a retry is offered", [] { return PElixirOffer::Instance().IsTimerRunning(); });
  game->UntilTrue("the offer has run out", [] { return Elixir::UsedOrExpired; });
  game->Seconds(0.1f);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilMainMenu();
  Fight(kGoldenRun);
  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  LeaveEndScreen();
  ExpectInStepWithServer();
}

TEST_F(FightFlow, AReloadBeforeTheLoseScreensButtonsDoesNotForgiveTheLoss) {
  Start("red", kFlash, 1);
  Fight(kFlash);
  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  // The reload hits when the screen is up but its buttons are not. It has to come back so that it
  // can be left, and the loss must be reported exactly once, neither dropped nor doubled.
  game->Until("EndScreen");
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  LeaveEndScreen();
  EXPECT_EQ(RequestsTo("losematch"), 1);
  ExpectInStepWithServer();
}

TEST_F(FightFlow, AWinScreenDoesWithoutRewardsThatAreMissing) {
  constexpr const char* kRandomChest =
      R"({"parram": {"id": "rewards", "collection": [{"id": "c", "name": "chest", "type": "random", "count": 1}]}})";
  Start("red", kFlash, 1);
  Fight(kFlash);
  // First an answer without any rewards, then one that names a chest the player does not own.
  AnswerWith("wonmatch", Answered(R"({"name": "WONMATCH", "parram": null})"));
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  FightOn();

  // The second half rests on this: with such a chest in its slot, the screen would have something
  // to show. The chest is asked for once, and the buttons still have to come.
  ASSERT_FALSE(MDomainCache::myChests->findChest(MyChests::getSlot("random")));
  AnswerWith("wonmatch", Answered(kRandomChest));
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  UntilEndButtons();
  EXPECT_EQ(RequestsTo("/chest/getmy"), 1);
  LeaveEndScreen();
}

TEST_F(FightFlow, LeavingARunWhoseChestCannotBeFetchedStillReportsTheLoss) {
  EndARunThatWonAChest();
  // Two things happen on leaving, fetching the chest and reporting the loss. The first one failing
  // must not stop the second, which sets the run back to 0.
  BreakDown("/chest/getmy");
  game->Tap("EndScreen/MainMenu");
  UntilMainMenu();
  ExpectInStepWithServer();
  EXPECT_EQ(RequestsTo("losematch"), 1);
  EXPECT_EQ(Find(kGoldenRun)->getProgress(), 0);
}

TEST_F(FightFlow, LeavingARunThatWonAChestReportsOneLossHoweverOftenItIsTapped) {
  EndARunThatWonAChest();
  // Slow answers leave the screen open to further taps while the first one is still being dealt
  // with. The third goes to the other button, which must not start a new try or report another
  // loss either.
  game->Network().latency = 60;
  for (const char* button : {"EndScreen/MainMenu", "EndScreen/MainMenu", "EndScreen/FightAgain"}) {
    game->Tap(button);
    game->Seconds(0.2f);
  }
  UntilMainMenu();
  ExpectInStepWithServer();
  EXPECT_EQ(RequestsTo("losematch"), 1);
  EXPECT_TRUE(MDomainCache::myChests->findChest(MyChests::getSlot("silver")));
}

TEST_F(FightFlow, LeavingARunThatWonAChestRedrawsThePageAndBringsItsMusicBack) {
  EndARunThatWonAChest();
  const host::AudioSource& music = MAudioPlayer::Load(CONSTANTS_SOUNDS::MAIN_MENU);
  // Proves that the music has stopped, without which finding it started later would say nothing.
  ASSERT_FALSE(music.IsStarted());
  LeaveEndScreen();
  game->Seconds(2);
  Shot("after_run");
  EXPECT_TRUE(music.IsStarted());
  // The run began at six wins, so a 6 here would mean that the page still shows what was drawn
  // before it.
  EXPECT_THAT(game->TextOf("scrollBtn/progress"), testing::Not(testing::HasSubstr("6"))) << "as before the run";
  ExpectInStepWithServer();
}

TEST_F(FightFlow, AChestWonInARunOpensForAKeyTapByTap) {
  EndARunThatWonAChest();
  LeaveEndScreen();
  UntilMainMenu();
  // Counted instead of expected to be one, as the check below only needs the difference that
  // opening makes.
  const int silvers = MDomainCache::myChests->find("0")->size();
  ASSERT_GT(silvers, 0);
  game->Tap("SilverSlot/bgGlass");
  game->Seconds(1);
  game->Tap("ChestUnlocker/frame/Keys");
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  // Each tap reveals one more step, and how many there are depends on the contents. The limit of
  // 20 turns a screen that never closes into a failure instead of an endless loop.
  for (int tap = 0; game->Find("ChestMiddleScreen") && tap < 20; ++tap) {
    game->Tap("ChestMiddleScreen/uiElements/tap");
    game->Seconds(1.6f);
  }
  EXPECT_FALSE(game->Find("ChestMiddleScreen"));
  EXPECT_EQ(MDomainCache::myChests->find("0")->size(), silvers - 1);
  ExpectInStepWithServer();
}

TEST_F(FightFlow, TryingAgainKeepsTheChestOfTheRunBefore) {
  EndARunThatWonAChest();
  Shot("run_chest");
  FightOn();
  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  LeaveEndScreen();
  ExpectInStepWithServer();
}

// Adds the offer that follows a lost bout, in which an elixir takes the loss back. After drinking,
// some matches ask through AfterRetryOffer how to go on, which Choose answers, while others go
// straight on.
class Retry : public FightFlow {
 protected:
  // The running timer tells that the offer is open; the short wait comes before anything on it is
  // tapped.
  void UntilOffered() {
    game->UntilTrue("a retry is offered", [] { return PElixirOffer::Instance().IsTimerRunning(); });
    game->Seconds(0.6f);
  }

  void LoseAndDrink() {
    ASSERT_FALSE(Fighter().Play(Aim::Lose));
    UntilOffered();
    game->Tap("DrinkElixir");
  }

  // Takes the name of a node below AfterRetryOffer/bg: "Fight" replays the bout, "World" leads to
  // the menus.
  void Choose(const std::string& button) {
    game->Until("AfterRetryOffer");
    game->Seconds(0.6f);
    Shot("after_retry");
    game->Tap("AfterRetryOffer/bg/" + button);
  }
};

TEST_F(Retry, LeadsToTheSameOpponentOrToTheMenusWithNoLossReported) {
  Start("red", kFlash, 1);
  Fight(kFlash);
  LoseAndDrink();
  Choose("Fight");
  LoseAndDrink();
  Choose("World");
  UntilMainMenu();
  // One request for three steps, the first bout, its replay and the way out, so the opponent
  // stayed the same. No loss was reported, and the earlier win still stands.
  EXPECT_EQ(RequestsTo("getai"), 1);
  EXPECT_EQ(RequestsTo("losematch"), 0);
  EXPECT_EQ(Find(kFlash)->getProgress(), 1);
  ExpectInStepWithServer();

  TapFight(kFlash);
  game->Seconds(2);
  EXPECT_FALSE(game->Find("FightUI"));
  EXPECT_TRUE(Fighter().Play(Aim::Win));
  LeaveEndScreen();
  ExpectInStepWithServer();
}

TEST_F(Retry, GivesACloseBossMatchOneMoreRoundAndCountsFromTheFirstAgain) {
  Start("yellow", "boss_yellow");
  Fight("boss_yellow");
  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  // The match stands at 1 to 2 and would be lost. Drinking takes back the last round only, so the
  // next bout begins at 1 to 1.
  LoseAndDrink();
  Fighter().UntilBoutBegins();
  EXPECT_EQ(Own().RoundWins, 1);
  EXPECT_EQ(Opponent().RoundWins, 1);
  EXPECT_EQ(Find("boss_yellow")->getParticleRound(), 1);
  ExpectInStepWithServer();
}

TEST_F(Retry, ReplaysAnEndlessRunsBoutAtOnce) {
  Start("orange", kGoldenRun, 1);
  Fight(kGoldenRun);
  LoseAndDrink();
  // Played right after the drink, without Choose, because a run asks no further question. The
  // earlier win and this one make the progress of 2.
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  Fighter().UntilBoutBegins();
  EXPECT_EQ(Find(kGoldenRun)->getProgress(), 2);
  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  LeaveEndScreen();
  ExpectInStepWithServer();
}

TEST_F(Retry, StoppedByAReloadGivesWayToTheLoseScreen) {
  Start("red", kFlash, 1);
  Fight(kFlash);
  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  UntilOffered();
  // Reloads while the offer is still open. It does not return; the lose screen takes its place,
  // and FightOn goes on from there.
  SStaticObjects::Instance().Reconnect->ReloadApp();
  FightOn();
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  LeaveEndScreen();
  // The loss set the one earlier win back to 0 and the win just played made it 1. A forgiven loss
  // would give 2.
  EXPECT_EQ(Find(kFlash)->getProgress(), 1);
  ExpectInStepWithServer();
}

// Leaves a match in the middle of a bout with the opponent ahead, then starts the game again and
// looks at what became of it.
class AbandonedMatch : public FightFlow {
 protected:
  static constexpr const char* kCup = "normal_yellow_1";
  static constexpr const char* kWarning = "don't leave the fight";

  void FallBehind() {
    Fighter().UntilBoutBegins();
    // Stops as soon as the opponent has a point, with the bout still open, so that it is left
    // while behind.
    Fighter().PlayUntil(Aim::Lose, [] { return Opponent().Score > 0; });
  }
};

TEST_F(AbandonedMatch, CountsAsLostAtTheNextStart) {
  Prepare("yellow", kCup, 0);
  // Everything in here happens before the restart, and the checks below see the game after it. The
  // abandoned bout is the second one, reached through FightOn, so the win before it is what gets
  // lost: 0/2, not 1/2.
  RelaunchAfter([&] {
    Fight(kCup);
    Fighter().Play(Aim::Win);
    FightOn();
    FallBehind();
  });
  Shot("abandoned");
  EXPECT_TRUE(game->Shows(kWarning));
  EXPECT_THAT(game->TextOf("scrollBtn/progress"), testing::HasSubstr("0/2"));
  ExpectInStepWithServer();
  EXPECT_EQ(RequestsTo("losematch"), 1);
  // Once the loss is reported the stored mark must be gone, or the next start would count it
  // again.
  EXPECT_FALSE(MPlayerPrefs::Instance().ShouldLoseMatch());
}

TEST_F(AbandonedMatch, IsForgivenWhenItWasStartedFromTheBox) {
  Prepare("yellow", kCup, 1);
  RelaunchAfter([&] {
    // The player is behind just as in the scenario above, but the bout was entered from the box
    // instead of from the screen of a win, so the earlier win is kept.
    Fight(kCup);
    FallBehind();
  });
  EXPECT_FALSE(game->Shows(kWarning));
  EXPECT_EQ(Find(kCup)->getProgress(), 1);
  ExpectInStepWithServer();
}

TEST_F(AbandonedMatch, OfAnUnknownTournamentChangesNothing) {
  Prepare("yellow", kCup, 0);
  // Stored before the launch, because the start is when an unfinished match is settled. No
  // tournament has this id, so nothing is reported, and the mark stays in place.
  preferences.Set("match_started", 1).Set("match_id", "x_1").Set("match_belt", "yellow").Set("match_score_r", 3);
  Launch();
  UntilMainMenu();
  EXPECT_EQ(RequestsTo("losematch"), 0);
  EXPECT_TRUE(MPlayerPrefs::Instance().ShouldLoseMatch());
  ExpectInStepWithServer();
}

TEST_F(FightFlow, TheVersusScreenCoversTheDecodingOfTheLargePicturesOfTheBoutAndTheBoutThoseOfItsEnd) {
  Start("red", kFlash);
  // Taking the list empties it, so this drops what the menus asked for and leaves only what the
  // fight adds.
  host::Texture::TakePreloads();
  const auto takePreloads = [] {
    std::vector<std::string> names;
    for (const Ref<const host::Texture>& texture : host::Texture::TakePreloads()) {
      // Only sprites have a name to look for; other textures are passed over.
      if (const auto* sprite = dynamic_cast<const host::Sprite*>(&*texture)) names.push_back(sprite->Name());
    }
    return names;
  };
  TapFight(kFlash);
  game->UntilTrue("the bout is built", [] { return SFight::Instance().IsInitialized(); });
  // Without this the list below could hold pictures asked for after the versus screen had gone.
  ASSERT_TRUE(game->Find("LoadingScreen"));

  const std::vector<std::string> behindVersus = takePreloads();
  // The controls and the range indicators, the countdown and the banners that end a bout, the stone of the offer, and
  // the fighters' body parts.
  for (const char* name : {"Icon_Move", "Icon_Strike", "Icon_Block", "Icon_Stop", "FightUI_Range_Indicator", "three",
                           "one", "fight", "domination", "times_up", "golden_point", "Popup_Stone_Small_2", "head",
                           "jacket", "glove_palm", "foot_flat", "belt"}) {
    EXPECT_THAT(behindVersus, testing::Contains(name));
  }
  // The ring of moves, the clock, the scores and the minimap, which come in as it begins.
  for (const char* name : {"FightUI_Ability_Circle", "FightUI_Timer_BG", "FightUI_Score_Glass", "Bar_Minimap",
                           "FightUI_Triangle_Blue", "FightUI_Limit_Alert"}) {
    EXPECT_THAT(behindVersus, testing::Contains(name));
  }
  for (const Ref<Ability>& move : MDomainCache::player->getAbilities()) {
    EXPECT_THAT(behindVersus, testing::Contains(move->getIcon()));
  }
  // Not a boss's rounds, nor a challenge's failure, which this bout does not show; nor the end screen's art yet, which
  // would be taken in with the stage.
  for (const char* name : {"round_1", "round_2", "round_3", "challenge_failed", "Win_BG", "WinScreen_Win"}) {
    EXPECT_THAT(behindVersus, testing::Not(testing::Contains(name)));
  }

  // Its backgrounds, outcomes and progress bar once the versus screen has parted, one at a time, so that no frame
  // waits for them all; within the first second and a half, long before the bout ends.
  game->UntilGone("LoadingScreen");
  std::vector<std::vector<std::string>> frames;
  for (int frame = 0; frame < 90; ++frame) {
    // Taken before the frame runs, so the first entry holds what was asked for up to the moment
    // the screen parted.
    frames.push_back(takePreloads());
    game->Frames();
  }
  std::vector<std::string> once;
  for (const std::vector<std::string>& frame : frames) {
    // Counts only the five large pictures of the end screen, so a frame may load other things
    // beside one of them.
    int art = 0;
    for (const char* name : {"Win_BG", "Win_BG_End", "WinScreen_Win", "WinScreen_Lose", "Bar_Progress"}) {
      art += int(std::ranges::count(frame, name));
    }
    EXPECT_LE(art, 1);
    once.insert(once.end(), frame.begin(), frame.end());
  }
  for (const char* name : {"Win_BG", "Win_BG_End", "WinScreen_Win", "WinScreen_Lose", "Bar_Progress"}) {
    EXPECT_THAT(once, testing::Contains(name));
  }
  EXPECT_FALSE(game->Find("EndScreen"));
}

TEST_F(FightFlow, TheClosedVersusScreenIsKnownToHideTheBoutSoThatNoFrameWaitsForItsPictures) {
  Start("red", kFlash);
  // Serves only to recognise the picture among the batches by its address.
  const host::Texture* stage = &*MSpriteCache::Get(Find(kFlash)->getMap() + stage_layers::kSecondPlan);
  // The batches of the list as it stands, and the first that the renderer cannot prove hidden, as it proves what a
  // loading screen covers: the pictures of those before it are read while frames go on, not by the frame that lists
  // them.
  struct Listed {
    host::DrawList list;
    std::size_t firstSeen;
  };
  const auto listed = [] {
    Listed now;
    now.list.Build(host::screen::Size());
    now.firstSeen = host::FirstUncovered(now.list, [](const host::Texture&) { return false; });
    return now;
  };
  // Batches before firstSeen are hidden: with firstSeen at 5, the batch at 3 is, and with 0 none
  // is.
  const auto stageHidden = [&] {
    const Listed now = listed();
    const auto found =
        std::ranges::find(now.list.batches, stage, [](const host::Batch& each) { return each.state.texture; });
    EXPECT_NE(found, now.list.batches.end()) << "the stage is listed";
    return std::size_t(found - now.list.batches.begin()) < now.firstSeen;
  };
  TapFight(kFlash);
  game->Until("LoadingScreen");
  EXPECT_EQ(listed().firstSeen, 0u) << "the menus show beside the closing halves";
  game->UntilTrue("the bout is built", [] { return SFight::Instance().IsInitialized(); });
  // Only a screen of the design's shape is all covered by the sheet, which keeps to the design, as the halves' bands
  // beside it lie on a layer beneath.
  const Vec2 screen = host::screen::Size();
  const Vec2 design = host::screen::kDesignSize;
  // Compares the proportions by cross-multiplying, without a division: a screen twice as wide and
  // twice as high as the design gives a difference of 0. Anything under 1 counts as equal.
  const bool designShape = std::abs(screen.x * design.y - screen.y * design.x) < 1;
  EXPECT_EQ(stageHidden(), designShape);

  // What proves it shows nowhere: the picture is the same without it, as the fighters come and go, until it parts.
  host::Image& cover = game->Get("LoadingScreen/cover").Require<host::Image>();
  EXPECT_EQ(cover.IsEnabled(), designShape);
  int compared = 0;
  // Takes the same frame with and without the cover and puts the cover back before going on, so
  // the game itself runs undisturbed. The loop ends when the game turns the cover off, and on a
  // screen of another shape it never starts.
  while (cover.IsEnabled()) {
    const host::Pixels closed = game->Picture();
    cover.SetEnabled(false);
    EXPECT_TRUE(game->Picture().colors == closed.colors) << compared;
    cover.SetEnabled(true);
    ++compared;
    game->Frames(30);
  }
  // Guards against a loop that ended too soon to prove anything: six comparisons, 30 frames apart,
  // span at least 150 frames.
  EXPECT_GE(compared, designShape ? 6 : 0);

  game->UntilGone("LoadingScreen");
  EXPECT_FALSE(stageHidden());
}

TEST_F(FightFlow, TheVersusScreensPicturesAreLetGoOfOnceTheBoutShowsAndAskedBackWithItsEnd) {
  Start("red", kFlash);
  TapFight(kFlash);
  game->Until("LoadingScreen");
  // Drops the requests left over from before the screen was up.
  host::Texture::TakeShelfRequests();
  // The last request of each shelf stands, so what each moment asked for is taken as it comes.
  const auto versusRequest = [] {
    std::optional<host::Texture::ShelfRequest> found;
    for (host::Texture::ShelfRequest& request : host::Texture::TakeShelfRequests()) {
      // No early exit, so that a later request for the shelf replaces an earlier one.
      if (request.shelf == "versus") found = std::move(request);
    }
    return found;
  };
  const auto names = [](const host::Texture::ShelfRequest& request) {
    std::vector<std::string> named;
    for (const WeakRef<const host::Texture>& each : request.only) {
      // The request holds its textures weakly, so one that is gone by now is skipped, as is one
      // that is not a sprite.
      const Ref<const host::Texture> texture = each.Lock();
      if (const auto* sprite = texture ? dynamic_cast<const host::Sprite*>(&*texture) : nullptr) {
        named.push_back(sprite->Name());
      }
    }
    return named;
  };

  game->UntilTrue("the bout is built", [] { return SFight::Instance().IsInitialized(); });
  // While the screen still shows, its pictures must not be given up.
  EXPECT_FALSE(versusRequest());
  game->UntilGone("LoadingScreen");
  const std::optional<host::Texture::ShelfRequest> aside = versusRequest();
  ASSERT_TRUE(aside);
  EXPECT_TRUE(aside->setAside);
  const std::vector<std::string> pictures = names(*aside);
  for (const char* name : {"Loading_Scene_Bg_Player_L", "Loading_Scene_Bg_Player_R", "Loading_Scene_VS"}) {
    EXPECT_THAT(pictures, testing::Contains(name));
  }
  // Only the screen's own: not the stage, nor the banners that the bout shows.
  const std::string layer = Find(kFlash)->getMap() + stage_layers::kSecondPlan;
  for (const std::string& name : {layer, std::string("fight"), std::string("Icon_Strike")}) {
    EXPECT_THAT(pictures, testing::Not(testing::Contains(name)));
  }
  // Nor the player's moves, which it shows too, as the ring at the bout's top does as it begins.
  for (const Ref<Ability>& move : MDomainCache::player->getAbilities()) {
    EXPECT_THAT(pictures, testing::Not(testing::Contains(move->getIcon())));
  }

  // Back behind the end screen, before the next fight opens with the screen again.
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  game->Until("EndScreen");
  const std::optional<host::Texture::ShelfRequest> back = versusRequest();
  ASSERT_TRUE(back);
  // The counterpart of the request above: nothing is set aside any more, and no single pictures
  // are picked out.
  EXPECT_FALSE(back->setAside);
  EXPECT_TRUE(back->only.empty());
}

TEST_F(FightFlow, TheStageIsLetGoOfOnceTheFightIsLeftAndComesBackWithTheNext) {
  Start("red", kFlash);
  Fight(kFlash);
  const std::string layer = Find(kFlash)->getMap() + stage_layers::kSecondPlan;
  // Held weakly, as an owning reference in this test would itself keep the picture alive and the
  // check below could never pass.
  const WeakRef<host::Sprite> held = MSpriteCache::Get(layer);
  ASSERT_TRUE(held.Lock());
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  LeaveEndScreen();
  game->Frames();
  // Neither the scene nor the caches hold its largest pictures while the menus show.
  EXPECT_FALSE(held.Lock());

  Fight(kFlash);
  const host::Node* second = game->Find("secondPlan/secondPlan");
  ASSERT_TRUE(second);
  const auto* image = second->Get<host::Image>();
  ASSERT_TRUE(image && image->GetSprite());
  EXPECT_EQ(image->GetSprite()->Name(), MSpriteCache::Get(layer)->Name());
}

/// The next opponents are told to stand still, which only the set-up of a bout from the box takes in.
class OpponentsWays : public FightFlow {
 protected:
  // Changes the server's answer on its way to the game. Only the answers that bring an opponent
  // are touched; all others pass as they are.
  static void StandStill(const host::HttpRequest& request, host::HttpResponse& response) {
    if (request.url.find("getai") == std::string::npos) return;
    Json answer = Json::Parse(response.body);
    // Works on a copy, so the weights reach the game only because the copy is put back with Set
    // before the body is written.
    Json opponent = answer["parram"];
    for (const char* weight : {"ponderAgressive", "ponderDangerZone", "ponderInDistance", "ponderPlayerInRange",
                               "ponderPlayerState", "ponderStrongerElement"}) {
      opponent.Set(weight, 0);
    }
    response.body = answer.Set("parram", opponent).Dump();
  }

  /// Frames in which the opponent acts while the player waits, over four seconds or until the bout is over.
  int OpponentsMoves() {
    Fighter().UntilBoutBegins();
    // Shows that the changed answer did arrive. An opponent that moves all the same is thus still
    // following the ways of the one before.
    EXPECT_EQ(MDomainCache::currentAi->getPonderAgressive(), 0);
    int moves = 0;
    for (int frame = 0; frame < 240 && Own().Score == 0 && Opponent().Score == 0; ++frame) {
      game->Frames(1);
      if (Opponent().RevealIsAction()) ++moves;
    }
    return moves;
  }

  void LoseTheBout() {
    // The opponent may have scored already while its moves were being counted, in which case there
    // is nothing left to play.
    const auto isOver = [] { return Own().Score + Opponent().Score > 0; };
    if (!isOver()) Fighter().PlayUntil(Aim::Lose, isOver);
    ASSERT_GT(Opponent().Score, Own().Score);
    UntilEndButtons();
  }
};

TEST_F(OpponentsWays, OfTheFirstLastThroughARunAndATryAgain) {
  Start("orange", kGoldenRun, 1);
  Fight(kGoldenRun);
  ASSERT_TRUE(Fighter().Play(Aim::Win));
  // Set after the first opponent was met, whose ways are the usual ones. The run's next opponent
  // and the one of the new try arrive with zero weights and move nevertheless; only the bout
  // entered from the box takes the zeros in and stands still.
  game->Network().tamper = StandStill;
  EXPECT_GT(OpponentsMoves(), 0) << "the run's next opponent";

  LoseTheBout();
  game->Tap("EndScreen/FightAgain");
  EXPECT_GT(OpponentsMoves(), 0) << "the opponent of the try again";

  LoseTheBout();
  LeaveEndScreen();
  Fight(kGoldenRun);
  EXPECT_EQ(OpponentsMoves(), 0) << "the opponent of a bout from the box";
}

}  // namespace
