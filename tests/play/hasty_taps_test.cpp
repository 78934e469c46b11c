// Taps that come before what the last one started has settled, as a player in a hurry gives them.
#include "app/navigation/menu_pages.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/static_objects.h"
#include "chests/model/my_chests.h"
#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "host/render/screen.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/model/ability_slot.h"
#include "items/model/my_abilities.h"
#include "play/game_test.h"
#include "play/scroll_to.h"
#include "play/tournament_test.h"
#include "shop/model/shop.h"
#include "shop/model/shop_reward.h"
#include "social/rankings/rankings_list.h"
#include "social/rankings/rankings_popup.h"

namespace {

constexpr const char* kChestTap = "ChestMiddleScreen/uiElements/tap";

class HastyTaps : public TournamentTest {
 protected:
  static float CameraX() { return MCamera::Main()->GetPosition().x; }

  /// A long drag across the middle of the screen, to the page on the left or on the right, which the camera then
  /// glides to.
  void SwipeTowards(float side, int frames = 10) {
    const Vec2 size = host::screen::Size();
    const float from = side > 0 ? 0.9f : 0.1f;
    game->Drag({size.x * from, size.y * 0.5f}, {size.x * (1 - from), size.y * 0.5f}, frames);
  }

  /// Taps the chest's screen until it has gone, and gives whether it went. The tap lands where a player's finger
  /// would, which is only on the screen if the camera shows it.
  bool TapsThroughTheChest() {
    game->Seconds(2.5f);
    for (int taps = 0; taps < 20 && game->Find("ChestMiddleScreen"); ++taps) {
      const Vec2 point = game->CenterOf(kChestTap);
      const Vec2 size = host::screen::Size();
      if (point.x < 0 || point.x >= size.x) return false;
      game->Tap(point);
      game->Seconds(1.6f);
    }
    return !game->Find("ChestMiddleScreen");
  }

  /// A code for a chest is sent in the shop, and its answer comes behind the versus screen of the bout that the player
  /// goes on to, so the chest is asked for and granted there. On the stage, the chest has not opened and the camera
  /// has stayed. (A chest bought or taken in the shop covers the tabs as it is asked for, so it cannot be left.)
  void TakeAChestCodeOnTheWayToABout() {
    server.Post("debug/redeemcode",
                Json().Set("playerId", account.id).Set("code", "QUILLCHESTCODE01").Set("rewards", "gold:1"));
    game->Tap("ChooseShop/action");
    game->Seconds(1.5f);
    ScrollTo(*game, "Redeem/input");
    game->Tap("Redeem/input");
    game->Type("QUILLCHESTCODE01");
    game->Network().latency = 150;
    game->Key("return");
    game->Network().latency = 0;
    game->Tap("ChooseMainMenu/action");
    game->Seconds(1.5f);
    game->Tap("fightBtn");
    UntilOnStage();
    game->Seconds(1);
    EXPECT_EQ(RequestsTo("shop/redeemchest"), 1);
    EXPECT_FALSE(game->Find("ChestMiddleScreen"));
    EXPECT_LT(std::abs(CameraX()), 700) << "the camera is on the stage";
  }

  /// How far from the main page's x the camera goes in these seconds. The stage stands there too, and a bout's camera
  /// follows the fighters less far than a page away.
  float FarthestCameraX(float seconds) {
    float farthest = 0;
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      game->Frames(1);
      farthest = std::max(farthest, std::abs(CameraX()));
    }
    return farthest;
  }

  /// Back on the main page with the bars, FIGHT leads to the versus screen.
  void ExpectAWayToAFight() {
    game->Tap("ChooseMainMenu/action");
    game->Seconds(1.5f);
    EXPECT_EQ(CameraX(), kMainPageX);
    game->Tap("fightBtn");
    game->Seconds(0.5f);
    EXPECT_TRUE(game->Find("LoadingScreen"));
  }
};

TEST_F(HastyTaps, AnotherTabWhileABoxComesInLeavesOnlyTheNewBox) {
  StartAtMainMenu();
  game->Tap("ChooseCust/action");
  game->Seconds(1.5f);
  // A tap takes two frames, and the box takes a fifth of a second to come in.
  for (int frames : {0, 2, 5, 10}) {
    SCOPED_TRACE(frames);
    game->Tap("ContentBoxes/equipmentCB");
    game->Frames(frames);
    game->Tap("ContentBoxes/characterCB");
    game->Seconds(1);
    EXPECT_TRUE(game->Find("ContentBoxCharacter/ContentBox"));
    EXPECT_FALSE(game->Find("ContentBoxSkin/ContentBox"));
    game->Tap("ContentBoxes/characterCB");
    game->Seconds(1);
    EXPECT_FALSE(game->Find("ContentBoxCharacter/ContentBox"));
  }
}

/// How the player tries to leave the shop after his tap on a chest's price, and how many frames later its answer
/// comes. The bought chest's popup covers the tabs, so he swipes; the free chest at the head of the daily items has
/// none, so he taps where the tab was.
struct Leaving {
  bool freeChestByTab;
  int latency;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
  *out << (leaving.freeChestByTab ? "free chest, by the tab, " : "bought chest, by a swipe, ") << leaving.latency;
}

/// The chest is bought on the shop page; its answer comes as the player tries to leave for the main page.
class ChestBoughtWhileLeaving : public HastyTaps, public testing::WithParamInterface<Leaving> {};

TEST_P(ChestBoughtWhileLeaving, OpensOnTheShopPageAndLeavesTheMenusWhole) {
  SignUp("orange");
  server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", "diamond").Set("count", 2000));
  Launch();
  UntilMainMenu();
  game->Tap("ChooseShop/action");
  game->Seconds(1.5f);
  if (GetParam().freeChestByTab) {
    const std::string card =
        "ShopItems/contBig/node/" + MDomainCache::shop->getItems()->getRewards().at(0)->getReward()->getDisplayTitle();
    ScrollTo(*game, card);
    const Vec2 tab = game->CenterOf("ChooseMainMenu/action");
    game->Network().latency = GetParam().latency;
    game->Tap(card);
    // The chest's screen covers the tabs as soon as the chest is asked for: the tap lands on it.
    game->Tap(tab);
  } else {
    ScrollTo(*game, "ShopChests/contMedium");
    game->Tap("ShopChests/contMedium/node/Samurai Chest");
    game->Seconds(0.5f);
    game->Network().latency = GetParam().latency;
    game->Tap("ShopOfferChest/frame/ScaledCanvas/Buy/middleRoot/button");
    SwipeTowards(-1);
  }
  game->Until("ChestMiddleScreen");
  game->Network().latency = 0;

  ASSERT_TRUE(TapsThroughTheChest());
  EXPECT_TRUE(game->Find("ShopNew") && game->Find("Navbar") && game->Find("Currencies/diamondMedalBG"));
  ExpectAWayToAFight();
}

// By a swipe, the answer comes before the glide, early in it and late in it; by the tab, before the tab is let go,
// in the tenth of a second that the page change waits, and after.
INSTANTIATE_TEST_SUITE_P(, ChestBoughtWhileLeaving,
                         testing::Values(Leaving{false, 5}, Leaving{false, 15}, Leaving{false, 25}, Leaving{true, 3},
                                         Leaving{true, 5}, Leaving{true, 20}));

TEST_F(HastyTaps, AChestTappedOnTheWayToTheShopStaysInViewThroughAReload) {
  StartAtMainMenu();
  SwipeTowards(-1);
  // The press stops the glide, and the release sends the camera on to the shop, the page it was bound for.
  game->Tap("FreeChest/bg");
  game->Until("ChestMiddleScreen");
  game->Seconds(1);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(1);

  ASSERT_TRUE(TapsThroughTheChest());
  ExpectAWayToAFight();
}

TEST_F(HastyTaps, ARedeemedCodesItemsAnsweredOnTheWayOutOfTheShopStayInView) {
  SignUp("orange");
  server.Post("debug/redeemcode",
              Json().Set("playerId", account.id).Set("code", "QUILL2026MARCODE").Set("rewards", "diamond:250"));
  Launch();
  UntilMainMenu();
  game->Tap("ChooseShop/action");
  game->Seconds(1.5f);
  ScrollTo(*game, "Redeem/input");
  game->Tap("Redeem/input");
  game->Type("QUILL2026MARCODE");
  game->Network().latency = 20;
  game->Key("return");
  SwipeTowards(-1);
  game->Until("ItemBoughtMiddleScreen/Back");
  game->Network().latency = 0;
  game->Seconds(1);
  const Vec2 back = game->CenterOf("ItemBoughtMiddleScreen/Back");
  ASSERT_TRUE(back.x >= 0 && back.x < host::screen::Size().x) << "the items' screen is in view";
  game->Tap(back);
  game->Seconds(1);
  ExpectAWayToAFight();
}

TEST_F(HastyTaps, AMovesScreenOpenedOnTheWayOutOfTheDojoStaysInView) {
  StartAtMainMenu();
  game->Tap("ChooseCust/action");
  game->Seconds(1.5f);
  SwipeTowards(1);
  game->Frames(3);
  ASSERT_GT(CameraX(), kCustomizationPageX) << "the camera is on its way to the main page";
  // A finger can hardly catch a card's options on the move, so the screen is opened as their INFO opens it.
  New<EVENT_MIDDLESCREEN_ABILITY_OPEN>(MDomainCache::myAbilities->getFirst()->getFirst(), nullptr)->Execute();
  game->Seconds(1);
  EXPECT_EQ(CameraX(), kCustomizationPageX);
  game->Tap("AbilityMiddleScreen/close/back");
  game->Seconds(1);
  ExpectAWayToAFight();
}

// A reload that comes while another player's profile is being fetched loses the answer that would give the
// profile's Back and sheet their command: the player is taken back to the rankings, and not left under the sheet.
TEST_F(HastyTaps, AProfileFetchedThroughAReloadLeavesAWayOut) {
  StartAtMainMenu("green");
  game->Tap("Rankings/rankBtn");
  game->Seconds(0.6f);
  game->Network().latency = 300;
  game->Tap(game->CenterOf(EVENT_RANKINGS_SHOW::rankingsPopup->Tabs()->Rows().at(0)->Button()->GetNode()));
  game->Frames(2);
  game->Network().latency = 0;
  ASSERT_EQ(game->TextOf("Rankings/PlayerProfile/bg/scaledCanvas/name"), "Getting player data...");
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(1);

  EXPECT_FALSE(game->Find("Rankings/PlayerProfile/blocker"));
  EXPECT_FALSE(game->Shows("Profile Unavailable.")) << "nothing failed";
  ASSERT_TRUE(EVENT_RANKINGS_SHOW::rankingsPopup->IsActive());

  // A later profile's Back works while it is fetched; a reload after the player has left it brings nothing back.
  const auto tapFirstRow = [&] {
    game->Tap(game->CenterOf(EVENT_RANKINGS_SHOW::rankingsPopup->Tabs()->Rows().at(0)->Button()->GetNode()));
  };
  tapFirstRow();
  game->Seconds(1);
  game->Tap("Rankings/PlayerProfile/bg/scaledCanvas/back");
  game->Seconds(0.6f);
  game->Network().latency = 300;
  tapFirstRow();
  game->Frames(2);
  game->Network().latency = 0;
  game->Tap("Rankings/PlayerProfile/bg/scaledCanvas/back");
  game->Seconds(0.5f);
  game->Tap("RankingsPopup/bg/close");
  game->Seconds(0.5f);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(1);
  EXPECT_FALSE(EVENT_RANKINGS_SHOW::rankingsPopup->IsActive()) << "the rankings were closed before the reload";
  ExpectAWayToAFight();
}

// A chest is granted behind the versus screen: it opens once the player is back in the menus, and not over the stage,
// where it would take the camera to the shop's page.
TEST_F(HastyTaps, AChestAnsweredOnTheWayToABoutOpensBackInTheMenus) {
  StartAtMainMenu("orange");
  TakeAChestCodeOnTheWayToABout();
  Shot("chest_answered_in_a_bout");

  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  LeaveEndScreen();
  game->Until("ChestMiddleScreen");
  ASSERT_TRUE(TapsThroughTheChest());
  ExpectAWayToAFight();
}

// A granted chest waits for the menus; a reload in the bout, which ends the bout, does not lose it: the server holds
// the chest, opened and untaken, until its rows are taken.
TEST_F(HastyTaps, AChestWaitingForTheMenusOutlastsAReload) {
  StartAtMainMenu("orange");
  TakeAChestCodeOnTheWayToABout();
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  EXPECT_TRUE(MDomainCache::myChests->findChest("5")) << "the server holds the chest";
  game->Until("ChestMiddleScreen");
  ASSERT_TRUE(TapsThroughTheChest());
  EXPECT_FALSE(MDomainCache::myChests->findChest("5")) << "every row is taken";
  ExpectInStepWithServer();
  ExpectAWayToAFight();
}

/// How many frames the answer of a code is late, as the player leaves the shop for a bout.
class CodeAnsweredOnTheWayToABout : public HastyTaps, public testing::WithParamInterface<int> {};

// The code's items are answered behind the versus screen or in the bout: they are credited at once, and their screen
// waits for the menus, where the player sees it on the shop page; the bout keeps its camera.
TEST_P(CodeAnsweredOnTheWayToABout, ShowsItsItemsBackInTheMenus) {
  SignUp("orange");
  server.Post("debug/redeemcode",
              Json().Set("playerId", account.id).Set("code", "QUILL2026MARCODE").Set("rewards", "diamond:250"));
  Launch();
  UntilMainMenu();
  const int diamonds = int(MDomainCache::player->getDiamond());
  game->Tap("ChooseShop/action");
  game->Seconds(1.5f);
  ScrollTo(*game, "Redeem/input");
  game->Tap("Redeem/input");
  game->Type("QUILL2026MARCODE");
  game->Network().latency = GetParam();
  game->Key("return");
  game->Network().latency = 0;
  game->Tap("ChooseMainMenu/action");
  game->Seconds(1.5f);
  game->Tap("fightBtn");
  float farthest = FarthestCameraX(1.5f);
  UntilOnStage();
  farthest = std::max(farthest, FarthestCameraX(2));
  EXPECT_LT(farthest, 700) << "the camera has left the stage";
  EXPECT_FALSE(game->Find("ItemBoughtMiddleScreen"));
  EXPECT_EQ(int(MDomainCache::player->getDiamond()), diamonds + 250);

  ASSERT_FALSE(Fighter().Play(Aim::Lose));
  UntilEndButtons();
  // The items' screen comes over the main page before it is usable.
  game->Tap("EndScreen/MainMenu");
  game->Until("ItemBoughtMiddleScreen/Back");
  game->Seconds(1);
  Shot("code_items_back_in_the_menus");
  const Vec2 back = game->CenterOf("ItemBoughtMiddleScreen/Back");
  ASSERT_TRUE(back.x >= 0 && back.x < host::screen::Size().x) << "the items' screen is in view";
  game->Tap(back);
  game->Seconds(1);
  EXPECT_EQ(int(MDomainCache::player->getDiamond()), diamonds + 250) << "credited once";
  ExpectAWayToAFight();
}

// Behind the versus screen, and on the stage.
INSTANTIATE_TEST_SUITE_P(, CodeAnsweredOnTheWayToABout, testing::Values(150, 400));

}  // namespace
