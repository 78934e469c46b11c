#include "fight/flow/menu_return.h"

#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "app/scenes/ui_updater.h"
#include "customization/customization_scene.h"
#include "domain/domain_cache.h"
#include "fight/end_screens/endless_screens.h"
#include "fight/flow/versus_screen.h"
#include "fight/presentation/fight_scene.h"
#include "framework/entities/camera.h"
#include "host/assets/texture.h"
#include "host/input/input.h"
#include "progression/model/belt_tournaments.h"
#include "shop/shop_scene.h"
#include "shop/views/page/shop_page.h"

namespace {

/// Where the renderer notes the pictures that it lets go of: those of the menus, the dojo, the shop and the chests
/// while a bout shows; those of the bout that its end screen does not show, until the next bout.
constexpr const char* kMenuPictures = "menus";
constexpr const char* kBoutPictures = "bout";

/// Holds the action of `FightRescue` until it is stopped.
Routine watch;

/// The reloaded balances include what an endless run has won so far.
void ForgetRunRewards() {
  PLSSurvival::clearRewards();
  PLSGolden::clearRewards();
}

Routine iWatch(std::function<void()> action) {
  const ScopeExit rescue = PReconnect::IfStoppedByReload([action] {
    ForgetRunRewards();
    action();
  });
  co_await WaitUntil([] { return false; });
}

}  // namespace

void HideMenus() {
  SMainMenu::Instance().Hide();
  SCustomization::Instance().Hide();
  SShop::Instance().Hide();
  SMainOverlay::Instance().Hide();
  SStaticObjects::Instance().HideInfoBoxes();
}

void SetUnseenMenusAside() { host::Texture::SetAside(kMenuPictures); }

void SetMenusAside() {
  host::Texture::SetAside(kMenuPictures);
  host::Texture::TakeBack(kBoutPictures);
}

void TakeMenusBack() {
  host::Texture::SetAside(kBoutPictures);
  host::Texture::TakeBack(kMenuPictures);
}

void LeaveStage(const Ref<APEndScreen>& endScreen) {
  FightRescue::Disarm();
  if (SFight::IsBuilt()) SFight::Instance().Hide();
  if (endScreen) endScreen->Destroy();
}

void ShowMenus() {
  MCamera::Main()->DisableSwipe(/*toZero=*/false).ToOrthographicFULL();
  SMainMenu::Instance().Show();
  SMainOverlay::Instance().Show();
  SCustomization::Instance().Show();
  SShop::Instance().Show();
  MCamera::Main()->EnableSwipe();
}

void ReturnToMenus(const Ref<APEndScreen>& endScreen, void (*refreshSet)()) {
  LeaveStage(endScreen);
  // Taken back as the end screen opened, unless the fight was cut short before it.
  host::Texture::TakeBack(kMenuPictures);
  ShowMenus();
  SShop::Instance().ShopNew->ResetScroll();
  refreshSet();
  MSpriteCache::Dispose();
  MAudioCache::Dispose();
}

void AbortFight(const Ref<APEndScreen>& endScreen) {
  ForgetRunRewards();
  SLoadingScreen::Instance().Hide();
  // The fighters' locks were to be released by routines that are gone, so the next fight builds the scene anew.
  if (SFight::Instance().IsActive()) SFight::Instance().Destroy();
  host::input::SetMultiTouch(false);
  MButton::EnableEvents();
  ReturnToMenus(endScreen, MUIUpdater::UPDATE_FULL);
}

ScopeExit ReturnToMenusIfStopped(Ref<APEndScreen> endScreen) {
  return PReconnect::IfStoppedByReload([endScreen] { AbortFight(endScreen); });
}

void FightRescue::Arm(Ref<APEndScreen> endScreen) {
  ArmWith([endScreen] { AbortFight(endScreen); });
}

void FightRescue::ArmWith(std::function<void()> action) {
  Disarm();
  watch = MCoroutine::Instance().iStart(iWatch(std::move(action)));
}

void FightRescue::Disarm() { MCoroutine::Instance().iStop(watch); }

Ref<Tournament> CurrentCopyOf(const Ref<Tournament>& tournament) {
  const Ref<Tournament> current = MDomainCache::myTournaments->tryFind(tournament->getId());
  return current ? current : tournament;
}
