/*
 * Checks what lies over the game's screens: the fades of the splash and the main overlay, the
 * narrator's box, the trial advert, and the popups that must block the menus. The plain tests
 * start at the main menu, act on the overlays directly or by executing a command, let time pass
 * and read alphas, texts or results. The parameterised ones fix the screen's size before the
 * launch and compare what a hit test finds with and without something open.
 */
#include "app/debug/debug_commands.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "app/startup/splash_screen.h"
#include "framework/widgets/narrator/sensei.h"
#include "framework/widgets/popups/yes_no.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "host/ui/hit_test.h"
#include "play/game_test.h"
#include "social/identity/country_commands.h"
#include "social/offers/game_services_offer.h"

namespace {

class Overlays : public GameTest {
 protected:
  static float AlphaOf(const Ref<MEntity>& root) { return root.To<MCanvas>()->GetCanvasGroup().Alpha(); }
};

TEST_F(Overlays, TheFadesEndWhereTheFlowsRelyOnThem) {
  StartAtMainMenu();
  EXPECT_EQ(AlphaOf(Splash().Root()), 0);
  Splash().Show();
  game->Frames(2);
  EXPECT_EQ(AlphaOf(Splash().Root()), 1);
  Splash().FadeOut();
  game->Seconds(0.8f);
  EXPECT_EQ(AlphaOf(Splash().Root()), 0);
  Splash().FadeIn();
  // Both are started before the one wait, so a single second has to bring the splash and the main
  // overlay to full alpha.
  SMainOverlay::Instance().AutoCorrectAfterAllProgress();
  game->Seconds(1);
  EXPECT_EQ(AlphaOf(Splash().Root()), 1);
  EXPECT_EQ(AlphaOf(SMainOverlay::Instance().Root()), 1);
}

TEST_F(Overlays, TheNarratorIsReusedUntilHeIsDestroyed) {
  StartAtMainMenu();
  SStaticObjects& overlays = SStaticObjects::Instance();
  overlays.HideSensei();
  overlays.DestroySensei();

  overlays.CreateSensei("Welcome", "Bow before you step on the mat.", 60, 45);
  const Ref<PSenseiNew> first = overlays.SenseiBox;
  overlays.CreateSensei("Patience", "A belt is earned, not given.", 60, 45);
  game->Seconds(1);
  // The second call only changed the text: the reference taken after the first still equals
  // SenseiBox.
  EXPECT_TRUE(overlays.SenseiBox == first);
  EXPECT_TRUE(game->Shows("A belt is earned"));
  Shot("narrator");
  overlays.HideSensei();
  EXPECT_FALSE(game->Find("Sensei"));

  overlays.DestroySensei();
  overlays.CreateSensei("Again", "Once more.", 60, 45);
  game->Seconds(1);
  // A reference to a destroyed entity turns false, which shows that the new text stands in another
  // box.
  EXPECT_FALSE(first);
  EXPECT_TRUE(game->Shows("Once more."));
}

TEST_F(Overlays, TheTrialAdvertCountsOnlyWhenItIsWatchedToItsEnd) {
  StartAtMainMenu();
  // Sets both outcomes before the command executes, then gives it three frames to settle adResult.
  // In the first case the result is Finished but no advert is ready, so readiness alone must make
  // it false.
  const auto watch = [&](bool ready, host::AdvertResult result) {
    game->Services().outcomes.advertsReady = ready;
    game->Services().outcomes.adverts = result;
    const auto trial = New<EVENT_DEBUG_AD>();
    trial->Execute();
    game->Frames(3);
    return trial->adResult;
  };
  EXPECT_FALSE(watch(false, host::AdvertResult::Finished));
  EXPECT_FALSE(watch(true, host::AdvertResult::Skipped));
  EXPECT_TRUE(watch(true, host::AdvertResult::Finished));
}

/// The menus on screens of other shapes than the design's: taller ones show more above and below it, wider ones beside.
class PopupsOverTheMenus : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    // Set ahead of the launch, and removed in TearDown because the environment outlives the test.
    setenv("QUILLMAR_SIZE", GetParam(), 1);
    StartAtMainMenu();
  }
  void TearDown() override { unsetenv("QUILLMAR_SIZE"); }

  /// What a tap at each corner of the screen and on each bar would reach.
  std::vector<std::string> Reached() const {
    const Vec2 size = host::screen::Size();
    // One unit inside each corner: a size of 540 by 960 gives (1, 1), (539, 1), (1, 959) and (539,
    // 959).
    std::vector<Vec2> points = {{1, 1}, {size.x - 1, 1}, {1, size.y - 1}, size - 1.f};
    for (const char* bar : {"ChooseCust", "ChooseShop", "diamondMedalBG", "particlesBG"}) {
      points.push_back(host::ScreenRect(game->Get(bar)).Center());
    }
    std::vector<std::string> reached;
    for (const Vec2 point : points) {
      const host::Node* const node = host::HitTest(point);
      // A miss is kept as "nothing", so a gap in the blocker fails the matchers below.
      reached.push_back(node ? node->Name() : "nothing");
    }
    return reached;
  }
};

TEST_P(PopupsOverTheMenus, DarkenAndBlockAllOfTheScreenBarsIncluded) {
  EXPECT_THAT(Reached(), testing::Contains("diamondMedalBG")) << "the bars take taps while no popup is open";
  const Ref<PYesNo> yesNo = New<PYesNo>(MFactory::NULL_WORLD(nullptr)->OverrideSorting(9).AddRaycaster());
  yesNo->Render();
  game->Seconds(0.3f);
  EXPECT_THAT(Reached(), testing::Each(testing::Eq("blocker")));
  yesNo->Destroy();

  New<EVENT_SETTINGS_GOOGLE_PLAY>(nullptr)->Execute();
  game->Seconds(0.5f);
  Shot(std::string("offer_") + GetParam());
  EXPECT_THAT(Reached(), testing::Each(testing::Eq("blocker")));
  // The corner was just found to hit the blocker, so this tap must close the offer.
  game->Tap(Vec2(1, 1));
  EXPECT_FALSE(game->Find("SocialOffer"));

  // The country page covers the menus whole, beyond the design's screen too.
  New<EVENT_COUNTRY_SELECT>()->Execute();
  game->Seconds(0.5f);
  EXPECT_THAT(Reached(), testing::Each(testing::AnyOf("night", "comic2", "back")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PopupsOverTheMenus, testing::Values("540x960", "540x1170", "720x960"),
                         [](const auto& info) { return std::string("s") + info.param; });

}  // namespace
