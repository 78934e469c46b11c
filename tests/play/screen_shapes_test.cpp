#include "app/navigation/menu_pages.h"
#include "app/scenes/main_overlay.h"
#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "framework/entities/camera.h"
#include "host/assets/pixels.h"
#include "host/scene/node.h"
#include "host/ui/hit_test.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/model/my_abilities.h"
#include "play/scroll_to.h"
#include "play/tournament_test.h"
#include "shop/model/shop.h"
#include "shop/model/shop_reward.h"
#include "shop/model/shop_sections.h"
#include "shop/views/currencies.h"
#include "social/profiles/profile_middle_screen.h"

namespace {

/// What the menus show around their pages.
constexpr Color kNight = MCamera::NIGHT;

bool IsNear(Color a, Color b) {
  const auto near = [](int x, int y) { return std::abs(x - y) <= 6; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

/// A taller and a wider screen than the design's, drawn by the real renderer.
class ScreenShapes : public TournamentTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { setenv("QUILLMAR_SIZE", GetParam(), 1); }
  void TearDown() override { unsetenv("QUILLMAR_SIZE"); }

  /// The corners, and the middles of the left and right edges, top row first.
  static std::vector<Color> Edges(const host::Pixels& picture) {
    const int right = picture.width - 2;
    const int bottom = picture.height - 2;
    const int middle = picture.height / 2;
    return {picture.At(1, 1),          picture.At(right, 1),  picture.At(1, middle),
            picture.At(right, middle), picture.At(1, bottom), picture.At(right, bottom)};
  }

  /// From the top edge of the screen to the top of the node, and from its bottom to the bottom edge, as shares of the
  /// screen's height.
  std::pair<float, float> Margins(std::string_view path) const {
    const Rect rect = host::ScreenRect(game->Get(path));
    const float height = host::screen::Size().y;
    return {(height - rect.max.y) / height, rect.min.y / height};
  }

  /// A panel, and not the night behind the page, at a quarter, a half and three quarters of the way from `left`
  /// across `width` pixels of this row, counted from the top.
  static void ExpectNoNightAlong(const host::Pixels& picture, int row, float left, float width) {
    for (const float share : {0.25f, 0.5f, 0.75f}) {
      const int column = int(left + width * share);
      EXPECT_FALSE(IsNear(picture.At(column, row), kNight)) << column << ", " << row;
    }
  }

  void OpenTheProgressMap() {
    StartAtMainMenu("green");
    game->Tap("scrollBtn/chapter");
    game->Until("AllProgress");
    game->Seconds(0.5f);
  }
};

TEST_P(ScreenShapes, TheMenusFillItWithTheirNightAndTheirBarsStandAtItsEdges) {
  StartAtMainMenu();
  Shot(std::string("shape_menus_") + GetParam());
  const auto edges = Edges(game->Picture());
  EXPECT_THAT(edges, testing::Each(testing::Truly([](Color c) {
                return !IsNear(c, {0, 0, 0, 255});
              })))
      << "no black bands";
  // A taller screen shows the page's whole width; a wider one the night beside it, and nothing of the next page.
  const bool wider = host::screen::Aspect() > 9 / 16.f;
  if (wider) {
    EXPECT_THAT(edges, testing::Each(testing::Truly([](Color c) { return IsNear(c, kNight); })));
  }
  EXPECT_THAT(edges[0], testing::Truly([](Color c) { return IsNear(c, kNight); })) << "the sky fades to the night";
  EXPECT_LT(Margins("Currencies/diamondMedalBG").first, 0.03f);
  EXPECT_LT(Margins("Navbar/background").second, 0.01f);

  EXPECT_EQ(host::HitTest({1, host::screen::Size().y / 2}), nullptr) << "beside the page there is nothing to touch";
  game->Tap("ChooseShop/action");
  game->Seconds(1.5f);
  EXPECT_EQ(MCamera::Main()->GetPosition().x, kShopPageX);
  if (wider) {
    EXPECT_THAT(Edges(game->Picture()), testing::Each(testing::Truly([](Color c) { return IsNear(c, kNight); })));
  }
}

TEST_P(ScreenShapes, APopupsSheetAndTheStageCoverAllOfIt) {
  StartAtMainMenu();
  game->Key("escape");
  game->Seconds(1);
  ASSERT_TRUE(game->Find("ExitYesNo"));
  EXPECT_THAT(Edges(game->Picture()), testing::Each(testing::Truly([](Color c) {
                return c.r < kNight.r && c.g < kNight.g && c.b < kNight.b && c.b > 0;
              })))
      << "the night, darkened";
  EXPECT_THAT(host::HitTest({1, 1}), testing::NotNull());
  game->Key("escape");
  game->Seconds(1);

  Fight("normal_yellow_1");
  game->Seconds(1);
  Shot(std::string("shape_bout_") + GetParam());
  EXPECT_THAT(Edges(game->Picture()), testing::Each(testing::Truly([](Color c) {
                return !IsNear(c, kNight) && !IsNear(c, {0, 0, 0, 255});
              })))
      << "the stage";
  EXPECT_LT(Margins("FightUI/header").first, 0.05f);
  EXPECT_LT(Margins("MiniMap/bar").second, 0.05f);
}

TEST_P(ScreenShapes, TheVersusScreenCarriesItsHalvesToTheEdges) {
  StartAtMainMenu();
  TapFight("normal_yellow_1");
  game->Seconds(2);
  ASSERT_TRUE(game->Find("LoadingScreen"));
  Shot(std::string("shape_versus_") + GetParam());
  EXPECT_THAT(Edges(game->Picture()), testing::Each(testing::Truly([](Color c) {
                return !IsNear(c, kNight) && !IsNear(c, {0, 0, 0, 255});
              })))
      << "the halves, beside the clip of the fighters";
}

TEST_P(ScreenShapes, AChestOpensOnABackgroundThatCoversAllOfIt) {
  StartAtMainMenu("blue");
  game->Tap("FreeChest/bg");
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  Shot(std::string("shape_chest_") + GetParam());
  // The background's dark rim would show as a line near an edge of the screen, with the pages beyond it.
  const host::Pixels picture = game->Picture();
  const auto brightness = [&](int x, int y) {
    const Color c = picture.At(x, y);
    return c.r + c.g + c.b;
  };
  const int w = picture.width;
  const int h = picture.height;
  for (const int x : {w / 4, w / 2, w * 3 / 4}) {
    for (int y = h * 9 / 10; y < h; ++y) ASSERT_GT(brightness(x, y), brightness(x, h * 9 / 10) / 2) << x << ", " << y;
  }
  for (const int y : {h / 3, h / 2}) {
    for (int x = 0; x < w / 10; ++x) ASSERT_GT(brightness(x, y), brightness(w / 10, y) / 2) << x << ", " << y;
    for (int x = w * 9 / 10; x < w; ++x) ASSERT_GT(brightness(x, y), brightness(w * 9 / 10, y) / 2) << x << ", " << y;
  }
}

TEST_P(ScreenShapes, AMovesScreenKeepsItsBackButtonInTheBottomCorner) {
  StartAtMainMenu();
  game->Tap("ChooseCust/action");
  game->Seconds(1.5f);
  New<EVENT_MIDDLESCREEN_ABILITY_OPEN>(MDomainCache::myAbilities->getFirst()->getFirst(), nullptr)->Execute();
  game->Seconds(1);
  Shot(std::string("shape_move_screen_") + GetParam());
  // The design's own shape leaves about a fiftieth of its height below the button.
  EXPECT_LT(Margins("AbilityMiddleScreen/close/back").second, 0.03f);
}

TEST_P(ScreenShapes, TheDojosDeckReachesDownToTheNavigationBar) {
  StartAtMainMenu();
  game->Tap("ChooseCust/action");
  game->Seconds(1.5f);
  Shot(std::string("shape_dojo_") + GetParam());
  // Just above the bar, across the page, lies the deck's panel and not the night behind it.
  const host::Pixels picture = game->Picture();
  const Rect bar = host::ScreenRect(game->Get("Navbar/background"));
  ExpectNoNightAlong(picture, picture.height - int(bar.max.y) - 4, bar.min.x, bar.max.x - bar.min.x);
  // It lies over the bar's place as well, and the bar still takes the tap.
  game->Tap("ChooseMainMenu/action");
  game->Seconds(1.5f);
  EXPECT_EQ(MCamera::Main()->GetPosition().x, kMainPageX);
}

TEST_P(ScreenShapes, TheProfilePagesDeckRunsOnBelowItsCards) {
  StartAtMainMenu();
  New<EVENT_SOCIAL_OPEN_PROFILE>()->Execute();
  game->Seconds(0.5f);
  Shot(std::string("shape_profile_") + GetParam());
  // Below the lower row of cards lies the deck's panel and not the night behind the page.
  const host::Pixels picture = game->Picture();
  const Rect cards = host::ScreenRect(game->Get("PlayerProfileMiddleScreen/ActiveSkins/Kimono"));
  ExpectNoNightAlong(picture, (picture.height - int(cards.min.y) + picture.height) / 2, 0, float(picture.width));
}

TEST_P(ScreenShapes, TheCountryPagesPanelRunsOnBelowItsButtons) {
  StartAtMainMenu();
  game->Tap("Settings/settings");
  game->Seconds(0.5f);
  game->Tap("scaledCanvas/Country/Button/button");
  game->Seconds(0.5f);
  Shot(std::string("shape_country_") + GetParam());
  // Between the back button and the foot of the screen lies the page's panel and not the night behind it.
  const host::Pixels picture = game->Picture();
  const Rect back = host::ScreenRect(game->Get("back"));
  ExpectNoNightAlong(picture, (picture.height - int(back.min.y) + picture.height) / 2, 0, float(picture.width));
}

TEST_P(ScreenShapes, TheRerollOfferStandsWholeAtTheFootOfTheScreen) {
  OpenTheFreeChestToItsRerollOffer();
  Shot(std::string("shape_reroll_offer_") + GetParam());
  // On a taller screen it would otherwise rise by half the height gained, away from the foot.
  const auto [above, below] = Margins("ElixirOffer/bg");
  EXPECT_GE(below, 0) << "its foot is on the screen";
  EXPECT_LT(below, 0.02f);
  EXPECT_GT(above, 0.5f);
}

TEST_P(ScreenShapes, TheDailyTrackCoversTheMenusBar) {
  StartAtMainMenu("blue");
  game->Tap("DailyRewardsBtn/PositionRoot/button");
  game->Until("DailyRewards");
  game->Seconds(1);
  Shot(std::string("shape_daily_track_") + GetParam());
  // On the design's own shape the track covers the currency bar; on a taller one the bar moves up to the top edge, and
  // nothing of it may show there either.
  const host::Pixels shown = game->Picture();
  const Ref<MCanvas> bar = SMainOverlay::Instance().Currencies->RootCanvas();
  bar->Hide();
  const host::Pixels without = game->Picture();
  bar->Show();
  const Rect counter = host::ScreenRect(game->Get("Currencies/diamondMedalBG"));
  const int row = shown.height - int((counter.min.y + counter.max.y) / 2);
  for (int column = 0; column < shown.width; column += 8) {
    ASSERT_TRUE(IsNear(shown.At(column, row), without.At(column, row))) << column << ", " << row;
  }
}

TEST_P(ScreenShapes, TheProgressMapRunsOnUpToTheTopEdge) {
  OpenTheProgressMap();
  Shot(std::string("shape_progress_map_") + GetParam());
  // On the design's shape the list is cut off above the top edge, out of sight; on a taller one it would be cut off
  // short of it, over the backdrop.
  EXPECT_LE(Margins("AllProgress/scrollView").first, 0);
  // The player's belt still shows about the middle.
  const float middle = game->CenterOf("AllProgress").y;
  EXPECT_NEAR(game->CenterOf("level4/bgHolder/Belt").y, middle, middle / 4);
}

TEST_P(ScreenShapes, TheItemsOfABeltRunOnUpToTheTopEdge) {
  OpenTheProgressMap();
  game->Tap("level4/bgHolder/ItemsCollectedBar");
  game->Seconds(0.5f);
  Shot(std::string("shape_progress_items_") + GetParam());
  // The design's shape cuts the cards off a sixtieth of its height below the top edge, as they scroll up; a taller one
  // would cut them off further down, over the dimmed map.
  EXPECT_LT(Margins("ProgressCards/scrollView").first, 0.02f);
}

TEST_P(ScreenShapes, AChestsPreviewRunsOnUpToTheTopEdge) {
  StartAtMainMenu("red");
  game->Tap("ChooseShop/action");
  game->Seconds(1.5f);
  ScrollTo(*game, "ShopChests/contMedium");
  const Ref<ShopReward> first = MDomainCache::shop->getChests()->getRewards().front();
  game->Tap("ShopChests/contMedium/node/" + first->getReward()->getDisplayTitle());
  game->Seconds(0.5f);
  game->Tap("ShopOfferChest/frame/ScaledCanvas/ShowItems/middleRoot/button");
  game->Until("LegendartyContentPreview/close");
  game->Seconds(1);
  Shot(std::string("shape_chest_preview_") + GetParam());
  // The design's shape cuts the list off above its top edge, out of sight under the currency bar; a taller one would
  // cut it off below the bar, which keeps to that edge.
  EXPECT_LE(Margins("LegendartyContentPreview/scrollView").first, 0);
}

// What covers the main page leaves the camera's strip, and a chest is opened in perspective, which no strip clips: the
// pages beside would show at the edges of a wide screen.
TEST_P(ScreenShapes, ThePagesBesideHideWhileSomethingCoversTheMainPage) {
  StartAtMainMenu("blue");
  game->Tap("DailyRewardsBtn/PositionRoot/button");
  game->Until("DailyRewards");
  EXPECT_FALSE(game->Find("Customization/Deck"));
  EXPECT_FALSE(game->Find("ShopNew"));
  game->Tap("DailyRewards/close");
  game->Seconds(1);
  EXPECT_TRUE(game->Find("Customization/Deck"));
  EXPECT_TRUE(game->Find("ShopNew"));

  game->Tap("FreeChest/bg");
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  EXPECT_FALSE(game->Find("Customization/Deck"));
  EXPECT_FALSE(game->Find("ShopNew"));
  while (game->Find("ChestMiddleScreen/uiElements/tap")) {
    game->Tap("ChestMiddleScreen/uiElements/tap");
    game->Seconds(1);
  }
  game->Until("ActiveStories");
  game->Seconds(1);
  EXPECT_TRUE(game->Find("Customization/Deck"));
  game->Tap("ChooseShop/action");
  game->Seconds(1);
  EXPECT_TRUE(game->Find("ShopNew"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, testing::Values("390x844", "720x960"),
                         [](const auto& info) { return std::string("s") + info.param; });

}  // namespace
