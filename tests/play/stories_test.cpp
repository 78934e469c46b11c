/*
 * Drives the main menu's story page in a running game and checks which tournament is selected,
 * what the box shows for it and whether FIGHT can be pressed. The tests change the belt held in
 * MDomainCache::myTournaments, by winning rounds in the client or by putting another belt in its
 * place, and then have the page refresh. The choice lives in that same belt as
 * SELECTED_TOURNAMENT, so it is checked both there and on the screen's nodes. The page fades and
 * animates, so game time has to pass between a change and the reading of it.
 */
#include <gmock/gmock.h>

#include "app/scenes/main_menu.h"
#include "app/scenes/ui_updater.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/render/screen.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "play/game_test.h"
#include "progression/model/belt_tournaments.h"
#include "progression/views/active_stories.h"
#include "progression/views/story.h"
#include "progression/views/tournament_scroll.h"
#include "shop/elixirs/elixir_offer.h"
#include "shop/model/elixir.h"
#include "support/records/reading.h"

namespace {

using testing::StartsWith;

/// The yellow belt's normal tournament, which closes for two minutes after each round.
constexpr const char* kCup = "normal_yellow_1";
constexpr int kCupRest = 120;

class Stories : public GameTest {
 protected:
  static PActiveStories& View() { return *SMainMenu::Instance().ActiveStories; }
  // Looked up anew at each call: Rebuild swaps the whole belt, and a Ref kept from before would
  // still point into the old one.
  static Ref<Tournament> Find(const std::string& id) { return MDomainCache::myTournaments->find(id); }
  static std::string Selected() { return MDomainCache::myTournaments->SELECTED_TOURNAMENT->getId(); }

  /// Wins a round in the client alone, and returns to the page as from a fight.
  void WinRound(const std::string& id, int medals = 0) {
    SMainMenu::Instance().Hide();
    // Each call plays one match and returns true only with the one that ends the round, so the
    // empty body is enough.
    while (!Find(id)->wonMatch()) {
    }
    // The medals are added before the update, so that it already chooses by the new count.
    MDomainCache::player->increaseMedals(medals);
    MUIUpdater::UPDATE_AFTER_WIN();
    SMainMenu::Instance().Show();
    game->Seconds(0.5f);
  }

  /// The belt as the server has it.
  Json Fetched() { return server.Get("tournament/getmy/" + account.id)["parram"]; }

  /// Leaves the belt with only these of its collections, and rebuilds the page.
  void KeepOnly(const std::vector<std::string>& collections) {
    const Json whole = Fetched();
    // A collection that is not named stays out of the JSON altogether; with an empty list the belt
    // has an id and no tournaments.
    Json kept = Json::Parse(R"({"id": "yellow", "belt": "yellow"})");
    for (const std::string& collection : collections) kept.Set(collection, whole[collection]);
    Rebuild(FromJson<Ref<BeltTournaments>>(kept));
  }

  void Rebuild(const Ref<BeltTournaments>& tournaments) {
    // The cache comes first, since Update() builds the page from what it holds.
    MDomainCache::myTournaments = tournaments;
    SMainMenu::Instance().Update();
    game->Seconds(0.5f);
  }

  std::string BoxName() { return game->TextOf("scrollBtn/name"); }
  // 0 while the selected tournament is open, 1 once the panel of a locked, closed or completed one
  // has faded in over the box.
  float PanelAlpha() { return game->Get("scrollBtn/State").Require<host::CanvasGroup>().Alpha(); }
  bool Glows(const std::string& card) { return game->Find(card + "/storyAction/Story_Glow_Blue"); }

  /// Whether a finger on the FIGHT button presses it.
  bool FightIsInReach() {
    game->Press(game->CenterOf("fightBtn"));
    game->Seconds(0.3f);
    // A pressed button shrinks. If the panel lies over it, the finger never reaches it and its
    // scale stays at 1.
    const bool pressed = game->Get("fightBtn").Scale().x < 1;
    // Dragged off, the press is no tap.
    game->Move(game->CenterOf("fightBtn") + Vec2(0, 250));
    game->Frames(2);
    game->Release();
    game->Seconds(0.3f);
    return pressed;
  }
};

class StoriesOfBelt : public Stories, public testing::WithParamInterface<const char*> {};

TEST_P(StoriesOfBelt, OpenOnAPlayableTournamentAndEachCardFillsTheBox) {
  StartAtMainMenu(GetParam());
  game->Seconds(1);
  Shot(std::string("stories_") + GetParam());
  EXPECT_EQ(game->TextOf("scrollBtn/chapter"), CONSTANTS::getChapterName(GetParam()));
  EXPECT_EQ(PanelAlpha(), 0);

  int cards = 0;
  for (const char* row : {"storiesCasual", "storiesBosses"}) {
    for (const Ref<host::Node>& card : game->Get(row).Children()) {
      game->Tap(card->Name() + "/storyAction");
      game->Seconds(0.4f);
      // Only the beginning is compared, as the box may write more after the card's name.
      EXPECT_THAT(BoxName(), StartsWith(card->Name()));
      ++cards;
    }
  }
  // Keeps the loops from passing on empty rows, where nothing would have been tapped.
  EXPECT_GE(cards, 5);
}

INSTANTIATE_TEST_SUITE_P(Every, StoriesOfBelt, testing::ValuesIn(CONSTANTS::BELTS),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Stories, ALockedOneCannotBeFoughtButCanBePeekedAt) {
  StartAtMainMenu();
  EXPECT_TRUE(FightIsInReach());

  game->Tap("Kelmor/storyAction");
  game->Seconds(0.5f);
  Shot("story_locked");
  EXPECT_TRUE(Glows("Kelmor"));
  EXPECT_FALSE(Glows("Village Cup"));
  EXPECT_EQ(game->TextOf("State/state"), "Reach 21# to play");
  EXPECT_FALSE(FightIsInReach());

  // Holding a finger on the locked card fades the panel out for a look at the box beneath, and
  // lifting it brings the panel back.
  game->Press(game->CenterOf("Kelmor/storyAction"));
  game->Seconds(0.3f);
  EXPECT_EQ(PanelAlpha(), 0);
  game->Release();
  game->Seconds(0.3f);
  EXPECT_EQ(PanelAlpha(), 1);
  EXPECT_FALSE(FightIsInReach());

  // The panel is still fading back in when the open tournament replaces it.
  game->Tap("Kelmor/storyAction");
  game->Tap("Village Cup/storyAction");
  game->Seconds(0.5f);
  EXPECT_EQ(PanelAlpha(), 0);
  EXPECT_TRUE(FightIsInReach());
}

TEST_F(Stories, AClosedOneCountsDownAndSelectsItselfWhenItReopens) {
  StartAtMainMenu();
  // The second pass shows that a reopened cup can be won, closed and counted down again from the
  // full rest.
  for (int round = 0; round < 2; ++round) {
    WinRound(kCup, 2);
    EXPECT_NE(Selected(), kCup) << "an open tournament further on takes over";
    game->Tap("Village Cup/storyAction");
    game->Seconds(30);
    Shot("story_counting_down");
    EXPECT_EQ(game->TextOf("State/state"), "Next Round In:");
    // About 30 of the 120 seconds have gone, which leaves 90. The countdown reads one second more
    // than is left, hence 91 seconds.
    EXPECT_EQ(game->TextOf("state/Timer/time"), "1m 31s");
    EXPECT_EQ(game->TextOf("Village Cup/Timer/time"), "");

    // Another card is selected first, so that only the reopening can bring the selection back to
    // the cup.
    game->Tap("Kelmor/storyAction");
    // The wait may last 120 - 28 = 92 seconds: the 90 or so that are left and a small margin.
    game->UntilTrue(
        "the cup reopens", [] { return Selected() == kCup; }, kCupRest - 28);
    game->Seconds(0.5f);
    EXPECT_FALSE(Find(kCup)->isLocked());
    EXPECT_FALSE(game->Find("Village Cup/state"));
    EXPECT_TRUE(FightIsInReach());
  }
}

TEST_F(Stories, ASwipeThatStartsOnAClosedOneBringsNoOffer) {
  StartAtMainMenu();
  WinRound(kCup, 2);
  const Vec2 card = game->CenterOf("Village Cup/storyAction");
  game->Press(card);
  game->Frames();
  // A move of 22 % of the screen's width makes the press a swipe, so its release must not count as
  // a tap on the card.
  game->Move(card + Vec2(host::screen::Size().x * 0.22f, 0));
  game->Frames(5);
  game->Release();
  game->Seconds(1.5f);
  EXPECT_FALSE(PElixirOffer::Instance().IsTimerRunning());

  // The counter-check: a plain tap on the same closed card does start the offer's timer.
  game->Tap("Village Cup/storyAction");
  game->Seconds(1.5f);
  EXPECT_TRUE(PElixirOffer::Instance().IsTimerRunning());
}

TEST_F(Stories, AFinishedOneIsCheckedOffAndTheLessonMovesOn) {
  StartAtMainMenu("white");
  EXPECT_EQ(Selected(), "tutorial_white_2");

  View().ExecuteTutorialStoryOne();
  game->Seconds(0.5f);
  Shot("story_finished");
  EXPECT_EQ(game->TextOf("State/state"), "Completed");
  EXPECT_FALSE(FightIsInReach());

  // The finished story was selected until here; this call moves the selection back to the one
  // still to be played.
  View().CorrectIfCompletedSelected();
  EXPECT_EQ(Selected(), "tutorial_white_2");
}

TEST_F(Stories, OfEqualKindsTheLaterAndLessPlayedIsChosen) {
  StartAtMainMenu("white");
  WinRound("tutorial_white_2", 100);
  EXPECT_EQ(Selected(), "normal_white_1");
  // This win brings no medals, so the choice changes because of the played round alone.
  WinRound("normal_white_1");
  EXPECT_EQ(Selected(), "tutorial_white_5");
}

TEST_F(Stories, AClosedOneIsChosenWhenNothingOpenFollowsIt) {
  StartAtMainMenu();
  // Without the bosses, no open tournament comes after the element one, so it stays selected
  // though the win closes it.
  KeepOnly({"normalTournaments", "elementTournaments"});
  WinRound("element_yellow_1", 100);
  EXPECT_EQ(Selected(), "element_yellow_1");
  game->Seconds(10);
  EXPECT_EQ(game->TextOf("state/Timer/time"), "3m 51s");
}

TEST_F(Stories, AfterAWinTheBoxShowsTheGlowingCard) {
  StartAtMainMenu();
  MDomainCache::player->increaseMedals(100);
  MUIUpdater::UPDATE_AFTER_WIN();
  EXPECT_EQ(Selected(), kCup);
  EXPECT_TRUE(Glows("Village Cup"));
  EXPECT_THAT(BoxName(), StartsWith("Village Cup"));
}

TEST_F(Stories, ATapSelectsTheTournamentThatACardWasLastBoundTo) {
  StartAtMainMenu();
  MDomainCache::myTournaments = FromJson<Ref<BeltTournaments>>(Fetched());
  MUIUpdater::UPDATE_AFTER_WIN();
  game->Tap("Kelmor/storyAction");
  // Compares the objects and not their ids: the old belt's boss has the same id, so a card still
  // bound to it would go unnoticed.
  EXPECT_TRUE(MDomainCache::myTournaments->SELECTED_TOURNAMENT == Find("boss_yellow"));
}

TEST_F(Stories, ABeltMayHaveOnlyBossesOrNothing) {
  StartAtMainMenu();
  const Ref<BeltTournaments> whole = MDomainCache::myTournaments;

  KeepOnly({"bossTournaments"});
  EXPECT_EQ(MDomainCache::myTournaments->getFirstOrBoss()->getId(), "boss_yellow");
  View().ExecuteTutorialStoryTwo();
  EXPECT_THAT(BoxName(), StartsWith("Kelmor"));

  // Beaten bosses rank nowhere, and the card that the last pass chose is gone: the first card is selected.
  Json beaten = Fetched()["bossTournaments"];
  Json::Array bosses = beaten["collection"].AsArray();
  for (Json& boss : bosses) boss.Set("locked", true);
  beaten.Set("collection", Json(std::move(bosses)));
  MDomainCache::myTournaments->SELECTED_TOURNAMENT = nullptr;
  Rebuild(FromJson<Ref<BeltTournaments>>(
      Json::Parse(R"({"id": "yellow", "belt": "yellow"})").Set("bossTournaments", beaten)));
  EXPECT_TRUE(MDomainCache::myTournaments->SELECTED_TOURNAMENT == Find("boss_yellow"));

  KeepOnly({});
  // On a page without cards these calls have nothing to select or scroll to, and need only return.
  View().ExecuteTutorialStoryOne().CorrectIfCompletedSelected().UpdateTournamentScrollProgress().Update();
  New<PActiveStories>(MFactory::NULL_WORLD(nullptr))->SetSharedData(MDomainCache::myTournaments).Render().Populate();
  EXPECT_FALSE(game->Find("fightBtn"));

  Rebuild(whole);
  EXPECT_THAT(BoxName(), StartsWith("Village Cup"));
  EXPECT_TRUE(game->Get("fightBtn").Require<host::Button>().IsEnabled());
}

TEST_F(Stories, ARebuildLeavesNothingPointingAtTheOldCards) {
  StartAtMainMenu();
  game->Tap("Kelmor/storyAction");
  // The second comes while the open cards of the first still wait to hide their locks.
  SMainMenu::Instance().Update();
  game->Frames();
  // The same belt is passed again, so only the cards are new.
  Rebuild(MDomainCache::myTournaments);

  // Cards left over from an earlier build would raise this count above four.
  EXPECT_EQ(game->Get("storiesCasual").Children().size(), 4);
  EXPECT_TRUE(Glows("Village Cup"));
  game->Tap("Kelmor/storyAction");
  EXPECT_THAT(BoxName(), StartsWith("Kelmor"));
}

TEST_F(Stories, AnElixirReopensACardUnlessTheCardIsGone) {
  StartAtMainMenu();
  const auto elixir = Read<Elixir>(R"({"id": "el_stock", "count": 2, "dailyLimit": 5})");
  const Ref<PTournamentScroll> box = New<PTournamentScroll>(MFactory::NULL_WORLD(nullptr))->Render();

  for (const bool destroyed : {false, true}) {
    while (!Find(kCup)->wonMatch()) {
    }
    MDomainCache::myTournaments->SELECTED_TOURNAMENT = nullptr;
    const Ref<PStory> card =
        New<PStory>(MFactory::NULL_WORLD(nullptr))->SetSharedData(Find(kCup)).BindTournamentBox(box).Render();
    if (destroyed) card->Destroy();
    game->Frames();

    card->UseElixir(elixir).ElixirUpdate(elixir, nullptr);
    game->Seconds(0.5f);
    // The tournament reopens in both passes; only the selection depends on whether the card still
    // exists.
    EXPECT_FALSE(Find(kCup)->isTempLocked());
    EXPECT_EQ(bool(MDomainCache::myTournaments->SELECTED_TOURNAMENT), !destroyed);
  }
  // Both passes used one elixir, so the count went from 2 to 0, even with the card destroyed.
  EXPECT_EQ(elixir->getCount(), 0);
}

}  // namespace
