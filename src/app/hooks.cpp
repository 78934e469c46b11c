/*
 * Fills the function slots through which the framework and network code reach the menus, so that a
 * call goes through a slot instead of naming a screen. The functions look their scenes up when
 * called, so they can be installed before a scene exists. Some first test whether their scene is
 * built and otherwise do nothing.
 */
#include "app/hooks.h"

#include "app/startup/init.h"

#include "app/exit/exit_mono.h"
#include "app/navigation/swipe_controller.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "app/startup/splash_progress.h"
#include "app/startup/splash_screen.h"
#include "customization/customization_scene.h"
#include "customization/views/card_options.h"
#include "customization/views/gui_player.h"
#include "framework/hooks.h"
#include "framework/widgets/popups/screen_message.h"
#include "host/scene/node.h"
#include "net/hooks.h"
#include "shop/shop_scene.h"

namespace {

Ref<IMPageSwiper> AttachPageSwiper(const Ref<MEntity>& camera) {
  host::Node& node = camera->GetNode();
  // Attaching again to the same camera reuses its controller, so two never page one camera.
  // `Initialize` still runs each time and makes the main page current again.
  if (!node.Get<SwipeController>()) node.Add<SwipeController>();
  SwipeController& swiper = node.Require<SwipeController>();
  swiper.Initialize();
  return swiper;
}

void SwitchBackKey(bool enabled) {
  // `Exit` can still be empty while the menu's instance exists, so both are tested before the
  // dereference.
  if (!SMainMenu::HasInstance() || !SMainMenu::Instance().Exit) return;
  ExitMono& watcher = *SMainMenu::Instance().Exit;
  if (enabled) {
    watcher.Enable();
  } else {
    watcher.Disable();
  }
}

void CloseCardOptions() {
  if (!SCustomization::IsBuilt()) return;
  const Ref<PCBOptions>& options = SCustomization::Instance().PCBOptions;
  if (options->IsActive()) options->TrackIfPressed(false);
}

void HideMainScenes() {
  SMainMenu::Instance().Hide();
  SMainOverlay::Instance().HideNavbar();
  SShop::Instance().Hide();
  SCustomization::Instance().Hide();
  CloseCardOptions();
}

void ShowMainScenes() {
  SMainMenu::Instance().Show();
  SMainOverlay::Instance().ShowNavbar();
  SShop::Instance().Show();
  SCustomization::Instance().Show();
  // The fighter goes back to its default place only if the scene is built; before that there may
  // be no `GUI_FIGHTER` to move.
  if (SCustomization::IsBuilt()) SCustomization::Instance().GUI_FIGHTER->SetDefaultPosition();
}

void ShowMessage(const std::string& text, int fontSize, Vec2 position) {
  // A message that comes before the static objects are built is dropped, not kept for later.
  if (!SStaticObjects::IsBuilt()) return;
  SStaticObjects::Instance().ScreenMessage->ShowMessage(text, fontSize, position.x, position.y);
}

// Two built scenes are not enough: while a menu build is under way the answer stays false.
bool MenusExist() { return SMainMenu::IsBuilt() && SMainOverlay::IsBuilt() && !MenuBuild::IsUnderWay(); }

void ShowMaintenance(const std::string& message) {
  SStaticObjects::Instance().Reconnect->InMaintenance(message);
  // The splash would hide the overlay, and the message soon fades.
  if (Splash().IsActive()) Splash().SetTip(message);
}

}  // namespace

void InstallHooks() {
  FrameworkHooks::attachPageSwiper = AttachPageSwiper;
  FrameworkHooks::switchBackKey = SwitchBackKey;
  FrameworkHooks::closeCardOptions = CloseCardOptions;
  FrameworkHooks::screenMessage = [] { return SStaticObjects::Instance().ScreenMessage; };
  FrameworkHooks::hideMainScenes = HideMainScenes;
  FrameworkHooks::showMainScenes = ShowMainScenes;

  NetHooks::showMessage = ShowMessage;
  NetHooks::menusExist = MenusExist;
  NetHooks::reloadApp = [] { SStaticObjects::Instance().Reconnect->ReloadApp(); };
  NetHooks::inMaintenance = ShowMaintenance;
  NetHooks::handOverLine = [](const std::string& line) {
    PReconnect& reconnect = *SStaticObjects::Instance().Reconnect;
    // Once the server data has loaded, the line goes with a full reload; before that it goes to
    // the wait for the internet.
    MInit::Instance().ServerLoaded ? reconnect.ReloadApp(line) : reconnect.WaitForInternet(line);
  };
  NetHooks::setLoadingPercent = [](int percent) { Splash().SetLoadingText(percent); };

  InstallRewardRedraws();
}
