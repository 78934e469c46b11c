/*
 * Plays the game through taps and passing frames to check the screen of the belts: what it lists,
 * where it scrolls and what it hides or brings up around it. BeatBoss leaves the end buttons up
 * and ExpectNewBelt goes on from there to the menu, so they run in that order. Tests that need no
 * fight use Open or execute the screen's command themselves. Positions are read at set times, as
 * the scroll runs between them.
 */
#include <gmock/gmock.h>

#include "app/navigation/menu_pages.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/static_objects.h"
#include "app/settings/app_settings.h"
#include "customization/model/set_sections.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/camera.h"
#include "host/scene/node.h"
#include "host/services/device.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "play/beside.h"
#include "play/tournament_test.h"
#include "progression/all_progress/progress_commands.h"
#include "progression/model/tournament.h"
#include "progression/model/tournament_info.h"

namespace {

constexpr const char* kClose = "AllProgress/close";

class AllProgress : public TournamentTest {
 protected:
  void Open() {
    game->Tap("scrollBtn/chapter");
    game->Until("AllProgress");
    game->Frames(2);
  }

  void CloseAfterBelt() {
    // With (false, true) the screen opens one belt back and scrolls to the player's own, as after
    // a win, so no boss has to be beaten first.
    New<PIPELINE_SHOW_ALL_PROGRESS>(false, true)->Execute();
    game->Frames(2);
    game->Tap(kClose);
    game->Seconds(0.6f);
  }

  /// Whether a belt's plaque is about the middle of the screen.
  bool IsCentredOn(int level) {
    const float middle = game->CenterOf("AllProgress").y;
    // The tolerance is a quarter of the middle's height: with the middle at 400, a plaque passes
    // strictly between 300 and 500.
    return std::abs(game->CenterOf("level" + std::to_string(level) + "/bgHolder/Belt").y - middle) < middle / 4;
  }

  /// Up to the win screen's button.
  void BeatBoss(const std::string& belt) {
    Fight("boss_" + belt);
    for (int round = 0; round < 2; ++round) ASSERT_TRUE(Fighter().Play(Aim::Win));
    UntilEndButtons();
  }

  // `level` is the index of the belt just won. For yellow, 1, level0 must still be centred 0.3
  // seconds after the tap, and level1 another 1.7 seconds later; a later first look could miss the
  // start of the scroll. The screen is closed at the end, so the caller can check what the menu
  // then shows.
  void ExpectNewBelt(const std::string& belt, int level) {
    Shot(belt + "_won");
    game->Tap("EndScreen/MainMenu");
    game->Seconds(0.3f);
    Shot(belt + "_from");
    EXPECT_TRUE(IsCentredOn(level - 1));
    EXPECT_FALSE(game->Find("EndScreen") || game->Find("fightBtn") || game->Find("Navbar"));
    game->Seconds(1.7f);
    Shot(belt + "_to");
    EXPECT_TRUE(IsCentredOn(level));

    game->Tap(kClose);
    game->Seconds(1);
    Shot(belt + "_menu");
    EXPECT_TRUE(game->Find(Find("boss_" + belt)->getName() + "/storyAction"));
    ExpectInStepWithServer();
  }
};

TEST_F(AllProgress, TheLastBossWinsTheNextBelt) {
  StartWithMedals("white", kAllMedals);
  MPlayerPrefs::Instance().SetTutorialStep("FIGHT");
  BeatBoss("white");
  ExpectNewBelt("yellow", 1);
  EXPECT_EQ(MDomainCache::player->getCharacter()->getEquipedBelt()->getId(), "bl_12");
  EXPECT_EQ(RequestsTo("skin/equip"), 1);
  EXPECT_EQ(MPlayerPrefs::Instance().GetTutorialStep(), "");
  EXPECT_FALSE(game->Find("RateUs"));
}

class AllProgressOverEachTransport : public AllProgress, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(, AllProgressOverEachTransport, testing::Values("rest", "socketOld", "socket"));

// The server draws a waiting chest's particles anew at a belt rise, so the game's copy must follow.
TEST_P(AllProgressOverEachTransport, AChestThatWaitedThroughTheBeltOpensWithTheServersPrizes) {
  if (GetParam() != "rest") UseTransport(GetParam());
  SignUp("yellow");
  // Chest and medals are there before Launch, so the game loads the chest as it was before the
  // belt.
  server.Post("debug/addchest", Json::Object{{"playerId", account.id}, {"chestType", "gold"}});
  GrantMedals(kAllMedals);
  // Dumps the whole first entry of the second collection, so that a change in any of its fields
  // gives a different string.
  const auto waiting = [&] {
    return server.Get("chest/getmy/" + account.id)["parram"]["collection"]
        .Elements()
        .at(1)["collection"]
        .Elements()
        .at(0)
        .Dump();
  };
  const std::string before = waiting();
  Launch();
  UntilMainMenu();
  BeatBoss("yellow");
  ExpectNewBelt("orange", 2);
  // Had the chest stayed the same, an outdated copy in the game would match the server too, and
  // the rest would prove nothing.
  ASSERT_NE(waiting(), before) << "the server drew the chest anew";

  // From the orange belt on, the request for a rating stands in front.
  ASSERT_TRUE(game->Find("RateUs"));
  // The box covers part of the sheet, so the tap goes to a point that the sheet itself catches.
  TapOn(*game, "RateUs/Blocker/blocker");
  game->Seconds(1);
  game->Tap("GoldSlot/bgGlass");
  game->Seconds(1);
  Shot("waited_chest_offer");
  game->Tap("ChestUnlocker/frame/Keys");
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  // Twenty taps are a bound, not the expected number: the loop stops once the screen has gone, and
  // the check below fails if it stays.
  for (int tap = 0; tap < 20 && game->Find("ChestMiddleScreen"); ++tap) {
    game->Tap("ChestMiddleScreen/uiElements/tap");
    game->Seconds(1.6f);
  }
  EXPECT_FALSE(game->Find("ChestMiddleScreen"));
  ExpectInStepWithServer();
}

TEST_F(AllProgress, ABeltThatCannotBeFetchedIsWonByTheReload) {
  StartWithMedals("yellow", kAllMedals);
  AnswerWith("getwonbelt", {.status = 500});
  BeatBoss("yellow");
  ExpectNewBelt("orange", 2);
  EXPECT_TRUE(game->Find("RateUs"));
}

TEST_F(AllProgress, ASlowBeltIsWaitedForBehindALoadingText) {
  StartWithMedals("white", kAllMedals);
  // BeatBoss would run on to the end buttons, by which time the loading text is hidden again.
  Fight("boss_white");
  for (int round = 0; round < 2; ++round) ASSERT_TRUE(Fighter().Play(Aim::Win));
  game->Network().latency = 400;
  UntilPastComic("the belt is waited for", [&] { return game->Find("loadingTxt") != nullptr; });
  game->Network().latency = 0;
  game->Seconds(0.6f);
  Shot("belt_loading");
  // The button is already in the scene, so hidden means a scale of 0; the loading text is checked
  // the same way below.
  EXPECT_EQ(game->Get("EndScreen/MainMenu").Scale().x, 0);

  UntilEndButtons();
  EXPECT_EQ(game->Get("loadingTxt").Scale().x, 0);
  EXPECT_FALSE(game->Find("EndScreen/Loading"));
  ExpectNewBelt("yellow", 1);
}

TEST_F(AllProgress, TheTournamentBoxOpensItAtThePlayersBelt) {
  StartAtMainMenu("green");
  // The second visit checks that the drag of the first is not remembered: the screen must open at
  // level4 again.
  for (int visit = 0; visit < 2; ++visit) {
    Open();
    Shot("progress_green");
    EXPECT_TRUE(IsCentredOn(4));
    EXPECT_FALSE(game->Find("Navbar"));
    game->Drag(game->CenterOf("level4/bgHolder/Belt"), game->CenterOf("level4/bgHolder/ItemsCollectedBar"));
    EXPECT_FALSE(IsCentredOn(4));
    game->Tap(kClose);
    UntilMainMenu();
  }
  EXPECT_FALSE(game->Find("AllProgress") || game->Find("RateUs"));
  ExpectInStepWithServer();
}

TEST_F(AllProgress, KeepsTheBarsAwayUntilItIsClosedAReloadIncluded) {
  StartAtMainMenu("green");
  // Looked up now, as the bars are gone once the screen is open.
  const Vec2 plus = game->CenterOf("Currencies/diamondMedalBG");
  Open();
  // The first pass checks the screen as opened, the second as a reload restored it; the tap on
  // close after the loop follows the second reload.
  for (int reloads = 0; reloads < 2; ++reloads) {
    EXPECT_FALSE(game->Find("Currencies") || game->Find("Navbar"));
    // Where the diamonds' shop button was, a tap leaves the screen where it is.
    game->Tap(plus);
    game->Seconds(1);
    EXPECT_TRUE(game->Find("AllProgress"));
    EXPECT_EQ(MCamera::Main()->GetPosition().x, kMainPageX);
    SStaticObjects::Instance().Reconnect->ReloadApp();
    UntilReloaded();
  }
  game->Tap(kClose);
  UntilMainMenu();
  EXPECT_TRUE(game->Find("Currencies/diamondMedalBG") && game->Find("Navbar"));
}

TEST_F(AllProgress, TheHighestBeltIsScrolledToLikeAnyOther) {
  StartAtMainMenu("dan2");
  New<PIPELINE_SHOW_ALL_PROGRESS>(false, true)->Execute();
  game->Seconds(0.3f);
  Shot("dan2_from");
  EXPECT_TRUE(IsCentredOn(9));
  game->Seconds(1.7f);
  Shot("dan2_to");
  EXPECT_TRUE(IsCentredOn(10));
  ExpectInStepWithServer();
}

TEST_F(AllProgress, ALevelShowsItsMedalsAndOnlyTheKindsThatItHas) {
  StartAtMainMenu("yellow");
  Open();
  // The levels run one ahead of this list: level0 asks for no medals, and level1 shows what entry
  // 0 requires.
  const int required = MDomainCache::myTournamentsInfo->get(0)->getRequiredMedals();
  // The text holds markup, so the number is matched from the end of a tag: ">0+#" does not match
  // ">10+#".
  EXPECT_THAT(game->TextOf("level0/bgHolder/Belt/medals"), testing::HasSubstr(">0+#"));
  EXPECT_THAT(game->TextOf("level1/bgHolder/Belt/medals"), testing::HasSubstr(">" + std::to_string(required) + "+#"));
  EXPECT_EQ(game->TextOf("level0/bgHolder/Stories/storiesHolder/TUTORIAL/count"), "x5");
  EXPECT_FALSE(game->Find("level1/bgHolder/Stories/storiesHolder/TUTORIAL"));

  game->Tap("level1/bgHolder/Stories/storiesHolder/SURVIVAL/story");
  game->Seconds(0.4f);
  Shot("progress_bubble");
  EXPECT_TRUE(game->Find("BubbleInfo"));
  ExpectInStepWithServer();
}

TEST_F(AllProgress, TheItemsPopupFollowsTheCatalogueThroughAReload) {
  StartAtMainMenu("yellow");
  // Starts and ends in the menu, so it can be called again after each change. The card's pop-up is
  // waited out before the counts are read.
  const auto countsShown = [&] {
    Open();
    game->Tap("level1/bgHolder/ItemsCollectedBar");
    game->Seconds(0.4f);
    Shot("progress_cards");
    game->Tap(MDomainCache::allSkins->get(1)->getFirst()->getFirst()->getName());
    game->Seconds(0.4f);
    Shot("progress_card_info");
    game->Tap(Vec2(10, 10));
    game->UntilGone("CardInfo");
    std::string counts;
    for (const char* count : {"commonCount", "rareCount", "epicCount", "legendaryCount"}) counts += game->TextOf(count);
    game->Tap("ProgressCards/close");
    game->Tap(kClose);
    return counts;
  };
  const std::string atFirst = countsShown();

  const Ref<SetSection<Skin>> section = MDomainCache::allSkins->get(1);
  // Unlocks a skin in the game's catalogue alone, so the reload brings the first counts back.
  section->unlockedNew(section->getFirst()->getFirst());
  EXPECT_NE(countsShown(), atFirst);

  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  EXPECT_EQ(countsShown(), atFirst);
  ExpectInStepWithServer();
}

TEST_F(AllProgress, ABeltWithoutSectionsHasNoItems) {
  StartAtMainMenu("yellow");
  // Cut before the screen opens: the player is at yellow, level1, but the catalogue now ends at
  // white, so both totals must read 0/0.
  MDomainCache::allCharacters = MDomainCache::allCharacters->getToBelt("white");
  MDomainCache::allSkins = MDomainCache::allSkins->getToBelt("white");
  MDomainCache::allAbilities = MDomainCache::allAbilities->getToBelt("white");
  Open();
  EXPECT_EQ(game->TextOf("level1/bgHolder/ItemsCollectedBar/itemsCollectedBar/itemsCollectedBarTxt"),
            "Items collected: 0/0");
  game->Tap("level1/bgHolder/ItemsCollectedBar");
  EXPECT_EQ(game->TextOf("commonCount"), "0/0");
}

TEST_F(AllProgress, TheTourTakesNoTapsAndClosesByItself) {
  StartAtMainMenu("white");
  const auto tour = New<PIPELINE_SHOW_ALL_PROGRESS>(true, false);
  tour->Execute();
  game->Seconds(0.5f);
  Shot("tour_start");
  // This tap must do nothing: 2.7 seconds later the tour still runs, and a second after that it
  // has closed by itself.
  game->Tap(kClose);
  game->Seconds(2.7f);
  Shot("tour_end");
  EXPECT_TRUE(tour->IsRunning());
  EXPECT_TRUE(IsCentredOn(0));
  game->Seconds(1);
  EXPECT_FALSE(tour->IsRunning() || game->Find("AllProgress"));

  Open();
  game->Tap(kClose);
  EXPECT_FALSE(game->Find("AllProgress"));
  ExpectInStepWithServer();
}

TEST_F(AllProgress, ARatingIsAskedForAfterEachBeltUntilItIsGiven) {
  StartAtMainMenu("orange");
  CloseAfterBelt();
  Shot("rate_us");
  ASSERT_TRUE(game->Find("RateUs"));
  // Dismisses the request without a rating, so it returns after the next belt, but not after the
  // plain visit in between.
  game->Tap(Vec2(20, 150));
  Open();
  game->Tap(kClose);
  EXPECT_FALSE(game->Find("RateUs"));

  CloseAfterBelt();
  game->Tap("RateUs/frame/Action");
  EXPECT_THAT(host::Device::Current().TakeRequests().urls, testing::ElementsAre(AppSettings::GetStoreURI()));
  CloseAfterBelt();
  EXPECT_FALSE(game->Find("RateUs"));
  ExpectInStepWithServer();
}

}  // namespace
