/*
 * Checks the reload that covers the menus, fetches the player again and uncovers them, whether it
 * is asked for directly or follows a failed call. Where a test promotes the account on the server
 * first, a green belt in the cache proves that fresh data came. Trouble is made with canned
 * answers, a killed server or a missing network, and is judged by the overlay, ServerLoaded and
 * the number of requests.
 */
#include "app/debug/debug_commands.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/static_objects.h"
#include "app/scenes/ui_updater.h"
#include "app/startup/init.h"
#include "chests/model/cooldown_chests.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "net/call_kit.h"
#include "net/calls/load_error_log.h"
#include "play/game_test.h"

namespace {

constexpr const char* kOverlay = "RECONNECT";

class Reload : public GameTest {
 protected:
  static PReconnect& Reconnect() { return *SStaticObjects::Instance().Reconnect; }

  /// Something that only a reload can bring to the game.
  void PromoteOnServer() { server.Post("debug/addbelt", Json::Object{{"playerId", account.id}, {"beltId", "green"}}); }

  // Needs PromoteOnServer to have been called, since the belt is how old data is told from new.
  void ExpectReloaded() {
    game->UntilGone(kOverlay);
    EXPECT_EQ(MDomainCache::player->getBelt(), "green");
    EXPECT_TRUE(MInit::Instance().ServerLoaded);
    EXPECT_TRUE(MButton::EventsEnabled());
  }

  void ExpectStillCovered() {
    game->Seconds(5);
    EXPECT_TRUE(game->Find(kOverlay));
    EXPECT_FALSE(MInit::Instance().ServerLoaded);
  }
};

/// A sequence that locks the screen and waits for what never comes.
Routine iLockForever() {
  MCamera::Main()->DisableSwipe(false);
  MButton::DisableEvents();
  // Runs when the coroutine is destroyed, so also when it is stopped at the wait below. It gives
  // back the swipe but not the buttons' events, which are left to the reload.
  const ScopeExit unlock([] { MCamera::Main()->EnableSwipe(); });
  co_await WaitUntil([] { return false; });
}

TEST_F(Reload, ARefusalShowsItsMessageReloadsAndFreesTheScreen) {
  StartAtMainMenu();
  PromoteOnServer();
  const Routine stuck = MCoroutine::Instance().iStart(iLockForever());
  AnswerWith("debug/loaderror", Answered(R"({"message": "Not enough sparks!", "parram": false})"));
  game->Network().latency = 20;
  New<SERVER_LOAD_ERROR_LOG>("", /*outcome=*/true)->Execute();
  game->Until(kOverlay);
  game->Frames(20);
  EXPECT_TRUE(game->Shows("Not enough sparks!"));
  Shot("reload");

  ExpectReloaded();
  // The reload has stopped the routine. The tap and the camera's move below show that buttons and
  // camera work again.
  EXPECT_FALSE(stuck.IsRunning());
  game->Seconds(0.2f);
  game->Tap("ChooseShop/action");
  game->Seconds(1.5f);
  EXPECT_GT(MCamera::Main()->GetPosition().x, 0);
}

TEST_F(Reload, OutlastsAServerThatIsAway) {
  StartAtMainMenu();
  PromoteOnServer();
  server.Kill();
  New<SERVER_EVENT_ADD_MEDAL>()->Execute();
  game->Until(kOverlay);
  EXPECT_TRUE(game->Shows("ERROR AT GETTING MESSAGE"));
  game->Tap("ChooseShop/action");
  ExpectStillCovered();
  EXPECT_EQ(MCamera::Main()->GetPosition().x, 0) << "the overlay swallows taps";
  // At most 13 in all: one is the launch's, and 12 are left for the attempts made while the server
  // is away.
  EXPECT_LE(RequestsTo("player/getmy/"), 1 + 3 * 4) << "it pauses between attempts";
  Shot("server_away");

  server.Restart();
  ExpectReloaded();
}

TEST_F(Reload, DoesNotTakeAFailedBundleForSuccess) {
  StartAtMainMenu();
  PromoteOnServer();
  // Other requests still reach the server, so the reload must notice that this one failed.
  AnswerWith("init/", {.status = 500});
  Reconnect().ReloadApp();
  ExpectStillCovered();
  // Nobody calls ReloadApp again, so the reload under way has to try once more by itself.
  game->Network().intercept = nullptr;
  ExpectReloaded();
}

TEST_F(Reload, FetchesNothingWithoutTheNetwork) {
  StartAtMainMenu();
  PromoteOnServer();
  game->Services().outcomes.online = false;
  Reconnect().ReloadApp();
  ExpectStillCovered();
  // The one request is the launch's; without the network the reload sends none at all.
  EXPECT_EQ(RequestsTo("player/getmy/"), 1);
  game->Services().outcomes.online = true;
  ExpectReloaded();
}

TEST_F(Reload, ASecondOneLeavesNoAnswerToArriveAfterwards) {
  StartAtMainMenu();
  game->Network().latency = 10;
  Reconnect().ReloadApp();
  // With answers taking 10 frames, the second reload begins in the midst of the first.
  game->Frames(18);
  Reconnect().ReloadApp();
  game->UntilGone(kOverlay);
  // A late answer to the first reload would put another Player object in the cache, so finding the
  // same one a second later means that none came.
  const Ref<Player> shown = MDomainCache::player;
  game->Seconds(1);
  EXPECT_TRUE(MDomainCache::player == shown);
}

TEST_F(Reload, SendsARequestAgainUntilItIsAnswered) {
  StartAtMainMenu();
  PromoteOnServer();
  const Routine waiting = MCoroutine::Instance().iStart(iLockForever());
  AnswerWith("server/ping", {.status = 500});
  Reconnect().ReloadApp(ApiRest::ping());
  // The launch fetches the player once and the first reload again, so a third fetch means that the
  // failed ping has led to another reload.
  game->UntilTrue("a second reload", [&] { return RequestsTo("player/getmy/") > 2; });
  game->Network().intercept = nullptr;
  game->Seconds(2);
  ExpectReloaded();
  // A reload that has a request to send again leaves running routines alone, unlike the one after
  // a refusal.
  EXPECT_TRUE(waiting.IsRunning());
  EXPECT_TRUE(game->Network().IsIdle());
}

TEST_F(Reload, ARequestSentAgainKeepsTheMenusCoveredForASecondAtMost) {
  StartAtMainMenu();
  PromoteOnServer();
  LockstepTransport& network = game->Network();
  network.beforeSending = [&](const host::HttpRequest& request) {
    // Raised only when the ping is sent, so the reload before it is not slowed and just the ping's
    // answer is late.
    if (request.url.find("server/ping") != std::string::npos) network.latency = 120;
  };
  Reconnect().ReloadApp(ApiRest::ping());
  game->UntilTrue("the reload", [] { return MInit::Instance().ServerLoaded; });
  game->Seconds(0.8f);
  EXPECT_TRUE(game->Find(kOverlay));
  game->Seconds(0.4f);
  EXPECT_FALSE(game->Find(kOverlay)) << "though the answer is still on its way";
  EXPECT_FALSE(network.IsIdle());
  ExpectReloaded();
  network.latency = 0;
  // The late answer arrives during this wait and must not bring the overlay back.
  game->Seconds(1.5f);
  EXPECT_TRUE(network.IsIdle());
  EXPECT_FALSE(game->Find(kOverlay));
}

TEST_F(Reload, ALineSentAgainLeavesItsWaiterRunningAndUncoversAtOnce) {
  UseTransport("socketOld");
  StartAtMainMenu();
  PromoteOnServer();
  const Routine waiting = MCoroutine::Instance().iStart(iLockForever());
  game->Services().outcomes.online = false;
  New<SERVER_EVENT_ADD_MEDAL>()->Execute();
  game->Until(kOverlay);
  game->Services().outcomes.online = true;
  game->UntilTrue("the reload", [] { return MInit::Instance().ServerLoaded; });
  // Three frames are enough here, while after the ping above the overlay was still there at 0.8
  // seconds.
  game->Frames(3);
  EXPECT_FALSE(game->Find(kOverlay));
  ExpectReloaded();
  EXPECT_TRUE(waiting.IsRunning());
}

TEST_F(Reload, MaintenanceCoversTheMenusForGood) {
  StartAtMainMenu();
  AnswerWith("debug/addmedal", {.status = 403, .body = R"({"message": "We are back at noon."})"});
  New<SERVER_EVENT_ADD_MEDAL>()->Execute();
  game->Seconds(1);
  EXPECT_TRUE(game->Shows("We are back at noon."));
  Shot("maintenance_in_menus");
  // A 403 is not tried again: after ten more seconds the overlay still stands, and the player has
  // been fetched only at the launch.
  game->Seconds(10);
  EXPECT_TRUE(game->Find(kOverlay));
  EXPECT_EQ(RequestsTo("player/getmy/"), 1);
}

TEST_F(Reload, TheRefreshSetsSkipWhatIsNotThere) {
  const auto refreshEverything = [] {
    MUIUpdater::UPDATE_AFTER_LOSE();
    MUIUpdater::UPDATE_AFTER_WIN();
    MUIUpdater::UPDATE_AFTER_WIN_NOT_FINISHED();
    MUIUpdater::UPDATE_FULL_FULL();
  };
  SignUp();
  Launch();
  // At the splash the refreshes run before the main menu is reached. The second round has the
  // menu, but chest lists that were just made and never filled.
  game->Until("SplashScreen");
  EXPECT_NO_THROW(refreshEverything());

  UntilMainMenu();
  MDomainCache::myFreeChests = New<FreeChests>();
  MDomainCache::myMedalChests = New<MedalChests>();
  EXPECT_NO_THROW(refreshEverything());
}

}  // namespace
