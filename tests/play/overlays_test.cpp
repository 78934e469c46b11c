#include "app/debug/debug_commands.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "app/startup/splash_screen.h"
#include "framework/widgets/narrator/sensei.h"
#include "host/ui/canvas.h"
#include "play/game_test.h"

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
  EXPECT_TRUE(overlays.SenseiBox == first);
  EXPECT_TRUE(game->Shows("A belt is earned"));
  Shot("narrator");
  overlays.HideSensei();
  EXPECT_FALSE(game->Find("Sensei"));

  overlays.DestroySensei();
  overlays.CreateSensei("Again", "Once more.", 60, 45);
  game->Seconds(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(game->Shows("Once more."));
}

TEST_F(Overlays, TheTrialAdvertCountsOnlyWhenItIsWatchedToItsEnd) {
  StartAtMainMenu();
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

}  // namespace
