/*
 * Drives the game's three main pages and its quit dialogs with presses, drags, tab taps and the
 * back key, then checks where the camera, swiper and navigation bar end up. The fixture's helpers
 * wait out the glide after each gesture, so a test reads the state at rest, while tests of the
 * glide itself step frames by hand. Swipes build on the page that the previous one reached, so
 * their order within a test matters. Other tests cover the tab badges and the back key, from
 * loading up to quitting.
 */
#include "app/exit/exit_commands.h"
#include "app/navigation/nav_bar.h"
#include "app/navigation/navigation_commands.h"
#include "app/navigation/swipe_controller.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/settings/app_settings.h"
#include "framework/entities/swipe_node.h"
#include "framework/hooks.h"
#include "host/scene/node.h"
#include "host/services/device.h"
#include "play/game_test.h"
#include "support/test_commands.h"

namespace {

// Tests look these nodes up with Find, which gives nothing while a badge is hidden. The tab that
// the tests call the dojo is ChooseCust.
constexpr const char* kShopBadge = "ChooseShop/name/notification/icon";
constexpr const char* kDojoCount = "ChooseCust/name/notification/icon/count";

class Navigation : public GameTest {
 protected:
  static float CameraX() { return MCamera::Main()->GetPosition().x; }

  /// A point at mid-height, on a screen that spans -100 to 100.
  static Vec2 Across(float x) {
    // The offset is added to the centre, so on a screen 1080 wide Across(50) lies at 540 + 1080 *
    // 50 / 200 = 810.
    const Vec2 size = host::screen::Size();
    return size / 2.f + Vec2(size.x * x / 200, 0);
  }

  /// Drags by that much, and gives how far the camera had followed before the release.
  float Swipe(float distance) {
    // A negative distance drags leftwards and pulls the camera to a greater x: Swipe(-60) presses
    // at 30 and lets go at -30. The result is read before the release, so it tells of following
    // only, not of whether the page changed.
    const float start = CameraX();
    game->Press(Across(-distance / 2));
    game->Frames();
    game->Move(Across(distance / 2));
    game->Frames(5);
    const float followed = CameraX() - start;
    game->Release();
    // Leaves time for the glide to end, or the next gesture would catch the camera on its way.
    game->Seconds(1.5f);
    return followed;
  }

  void TapTab(const std::string& tab) {
    game->Tap(tab + "/action");
    game->Seconds(1.5f);
  }

  /// The camera, the swiper, the highlight and the labels all agree.
  void ExpectSettledOn(float page, const std::string& focusedTab) {
    // The comparisons are exact, so a glide must finish on the page's own x and not merely near
    // it.
    EXPECT_EQ(CameraX(), page);
    EXPECT_EQ(SwipeController::current->GetPosition(), page);
    EXPECT_EQ(game->Get("Navbar/bar").Position().x, game->Get(focusedTab).Position().x);
    for (const std::string tab : {"ChooseCust", "ChooseMainMenu", "ChooseShop"}) {
      // Only the focused tab may have its label at full scale, so a label left at 1 on another tab
      // fails too.
      EXPECT_EQ(game->Get(tab + "/name").Scale().x == 1, tab == focusedTab) << tab;
    }
  }
};

TEST_F(Navigation, PagesOnlyOnALongDrag) {
  StartAtMainMenu();
  // At 30 the camera does not move at all, at 45 it follows but falls back on release, and at 60
  // the page changes.
  EXPECT_EQ(Swipe(-30), 0);
  EXPECT_GT(Swipe(-45), 0);
  ExpectSettledOn(kMainPageX, "ChooseMainMenu");

  Swipe(-60);
  ExpectSettledOn(kShopPageX, "ChooseShop");
  Shot("shop_page");
  // There is no page beyond the shop, so even a long drag outwards must leave the camera still.
  EXPECT_EQ(Swipe(-90), 0);
  ExpectSettledOn(kShopPageX, "ChooseShop");

  // From the shop the first swipe reaches the main page and the second the customization page.
  Swipe(60);
  Swipe(60);
  ExpectSettledOn(kCustomizationPageX, "ChooseCust");
  Shot("dojo_page");
  EXPECT_EQ(Swipe(90), 0);
  ExpectSettledOn(kCustomizationPageX, "ChooseCust");
}

TEST_F(Navigation, AWhiteBeltReachesTheShopWithoutTheCameraFollowing) {
  StartAtMainMenu("white");
  EXPECT_FALSE(game->Find(kShopBadge));
  EXPECT_EQ(Swipe(-60), 0);
  ExpectSettledOn(kShopPageX, "ChooseShop");
}

TEST_F(Navigation, ATabTappedDuringAGlideWins) {
  StartAtMainMenu();
  TapTab("ChooseCust");
  ExpectSettledOn(kCustomizationPageX, "ChooseCust");

  // Interrupts the glide after 8, 14, 18, 26 and 46 frames. Each round starts on the customization
  // page, cuts a glide to the shop short in favour of the main page, then turns another one back
  // to where the round began.
  for (const int frames : {2, 8, 12, 20, 40}) {
    SCOPED_TRACE(frames);
    game->Tap("ChooseShop/action");
    game->Frames(frames + 6);
    if (frames == 12) Shot("gliding");
    TapTab("ChooseMainMenu");
    ExpectSettledOn(kMainPageX, "ChooseMainMenu");
    game->Tap("ChooseShop/action");
    game->Frames(frames + 6);
    TapTab("ChooseCust");
    ExpectSettledOn(kCustomizationPageX, "ChooseCust");
  }
}

TEST_F(Navigation, APressHoldsAGlideUntilItIsLifted) {
  StartAtMainMenu();
  game->Tap("ChooseShop/action");
  game->Frames(12);
  game->Press(Across(0));
  // One frame lets the press take effect before the held position is read.
  game->Frames();
  const float held = CameraX();
  game->Seconds(1);
  EXPECT_EQ(CameraX(), held);
  // Shows that the press caught the camera short of the shop, without which standing still would
  // prove nothing.
  EXPECT_LT(held, kShopPageX);
  game->Release();
  game->Seconds(1.5f);
  ExpectSettledOn(kShopPageX, "ChooseShop");
}

TEST_F(Navigation, ASwipeDoesNotClickTheButtonThatItStartsOn) {
  StartAtMainMenu();
  const auto clicks = New<CountingEvent>();
  const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(1).AddRaycaster();
  MFactory::CreateMButton(canvas, nullptr, "wide", clicks, 0, 0, 1)->SetSize(1080, 200);

  // A drag of 10 still counts as a click, whereas 45 does not, though it does not change the page
  // either.
  Swipe(10);
  EXPECT_EQ(clicks->count, 1);
  Swipe(45);
  Swipe(-60);
  // A flick, whose whole way arrives in the frame of its release.
  game->Press(Across(-40));
  game->Frames();
  game->Move(Across(40));
  game->Release();
  game->Seconds(1.5f);
  EXPECT_EQ(CameraX(), kMainPageX);
  EXPECT_EQ(clicks->count, 1);

  // With swiping off nothing claims the drag, so the same 60 that would have turned the page now
  // clicks the button.
  MCamera::Main()->DisableSwipe(false);
  Swipe(60);
  EXPECT_EQ(clicks->count, 2);
}

TEST_F(Navigation, ComesBackToItsPageAfterAMiddleScreen) {
  StartAtMainMenu();
  TapTab("ChooseShop");
  // The camera goes to 0 while the shop remains the page to come back to. Neither the swipe event
  // nor a drag may alter that while swiping is off.
  MCamera::Main()->DisableSwipe(/*toZero=*/true);
  FrameworkHooks::hideMainScenes();
  New<EVENT_SWIPE>(kCustomizationPageX)->Execute();
  Swipe(60);
  EXPECT_EQ(CameraX(), 0);
  for (const char* hidden : {"MainMenu", "Navbar", "shopBG", "Customization"})
    EXPECT_FALSE(game->Find(hidden)) << hidden;

  FrameworkHooks::showMainScenes();
  MCamera::Main()->EnableSwipe();
  game->Seconds(1.5f);
  ExpectSettledOn(kShopPageX, "ChooseShop");
}

TEST_F(Navigation, TheShopsBadgeFollowsTheFocusTheAdvertsAndTheSetting) {
  StartAtMainMenu();
  SMainOverlay& overlay = SMainOverlay::Instance();
  EXPECT_TRUE(game->Find(kShopBadge));
  TapTab("ChooseShop");
  // Has the bar work out its badges again, as it also must below after the adverts or the setting
  // change.
  overlay.ShowNavbar();
  EXPECT_FALSE(game->Find(kShopBadge));
  TapTab("ChooseMainMenu");
  EXPECT_TRUE(game->Find(kShopBadge));

  game->Services().outcomes.advertsReady = false;
  overlay.ShowNavbar();
  EXPECT_FALSE(game->Find(kShopBadge));
  // Adverts are back before notifications go off, so the last check rests on the setting and not
  // on missing adverts.
  game->Services().outcomes.advertsReady = true;
  AppSettings::notification->Disable();
  overlay.ShowNavbar();
  EXPECT_FALSE(game->Find(kShopBadge));
}

TEST_F(Navigation, TheDojosBadgeCountsAndVanishesAtNone) {
  StartAtMainMenu("white");
  PNavBar& navBar = *SMainOverlay::Instance().NavBar;
  EXPECT_FALSE(game->Find(kDojoCount));
  for (int i = 0; i < 12; ++i) navBar.IncrementCustNotification();
  game->Seconds(1);
  EXPECT_EQ(game->TextOf(kDojoCount), "12");
  Shot("dojo_badge");
  // The twelve increments do not outlive an update, which finds nothing to count for this player.
  navBar.UpdateNotification();
  EXPECT_FALSE(game->Find(kDojoCount));
}

TEST_F(Navigation, TheBackKeyAsksBeforeItQuits) {
  SignUp();
  Launch();
  // Neither while the main menu is still being built behind the splash, nor once it is.
  game->UntilTrue("the main menu is begun",
                  [&] { return SMainMenu::HasInstance() && SMainMenu::Instance().Exit && !SMainMenu::IsBuilt(); });
  game->Key("escape");
  game->Frames(2);
  EXPECT_FALSE(game->Find("ExitYesNo"));
  game->UntilTrue("the menus are built behind the splash", [&] { return game->Shows("99%"); });
  game->Key("escape");
  UntilMainMenu();
  EXPECT_FALSE(game->Find("ExitYesNo"));

  // Pressing twice must leave a single open popup, which one tap on No then closes.
  game->Key("escape");
  game->Key("escape");
  game->Seconds(1);
  Shot("quit_popup");
  // A tap inside the frame keeps the popup open, as the tap on No needs it to be.
  game->Tap("frame/title");
  game->Tap("frame/No");
  EXPECT_FALSE(game->Find("ExitYesNo"));

  game->Key("escape");
  game->Tap("ChooseShop/action");
  EXPECT_FALSE(game->Find("ExitYesNo")) << "a tap beside it closes it";
  EXPECT_FALSE(host::Device::Current().IsQuitting());

  game->Key("escape");
  game->Seconds(1);
  game->Tap("frame/Yes");
  EXPECT_TRUE(host::Device::Current().IsQuitting());
}

TEST_F(Navigation, TheRestartPromptCanOnlyQuit) {
  StartAtMainMenu();
  // While the prompt is up, the back key, the tabs and swipes must all be without effect, so the
  // main page stays settled.
  New<EVENT_FORCE_RESTART>()->Execute();
  game->Key("escape");
  TapTab("ChooseShop");
  Swipe(60);
  Shot("restart_prompt");
  EXPECT_FALSE(game->Find("ExitYesNo"));
  ExpectSettledOn(kMainPageX, "ChooseMainMenu");

  game->Tap("bg/Restart");
  EXPECT_TRUE(host::Device::Current().IsQuitting());
}

}  // namespace
