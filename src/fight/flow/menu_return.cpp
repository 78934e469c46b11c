#include "fight/flow/menu_return.h"

#include <algorithm>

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
#include "fight/presentation/fight_vfx.h"
#include "framework/entities/camera.h"
#include "host/assets/texture.h"
#include "host/input/input.h"
#include "host/scene/node.h"
#include "host/ui/image.h"
#include "progression/model/belt_tournaments.h"
#include "shop/shop_scene.h"
#include "shop/views/page/shop_page.h"

namespace {

/// Where the renderer notes the pictures that it lets go of: those of the menus, the dojo, the shop and the chests
/// while a bout shows; those of the bout that its end screen does not show, until the next bout; the versus screen's
/// while the bout that it opened shows.
constexpr const char* kMenuPictures = "menus";
constexpr const char* kBoutPictures = "bout";
constexpr const char* kVersusPictures = "versus";

/// The pictures of the node and its parts, of those switched off too with `all`.
void CollectPictures(const host::Node& node, std::vector<Ref<const host::Texture>>& pictures, bool all = false) {
  if (const auto* image = node.Get<host::Image>(); image && image->GetSprite()) pictures.push_back(image->GetSprite());
  for (const Ref<host::Node>& child : node.Children()) {
    if (all || child->IsActive()) CollectPictures(*child, pictures, all);
  }
}

/// Its root is switched off while the scene is hidden, as the menus are for a bout.
template <class Scene>
void CollectPicturesOf(std::vector<Ref<const host::Texture>>& pictures) {
  if (Scene::IsBuilt() && Scene::Instance().Root()) CollectPictures(Scene::Instance().Root()->GetNode(), pictures);
}

/// The pictures that the pages of the menus and their overlay show when they do: those of their switched off parts, as
/// closed pop-ups are, left out.
std::vector<Ref<const host::Texture>> PicturesOfThePages() {
  std::vector<Ref<const host::Texture>> pictures;
  CollectPicturesOf<SMainMenu>(pictures);
  CollectPicturesOf<SMainOverlay>(pictures);
  CollectPicturesOf<SCustomization>(pictures);
  CollectPicturesOf<SShop>(pictures);
  return pictures;
}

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

void SetVersusAside() {
  std::vector<Ref<const host::Texture>> pictures;
  CollectPicturesOf<SLoadingScreen>(pictures);
  // Those that the bout shows too, as the player's moves on the ring at its top, stay: it shows them as it begins.
  std::vector<Ref<const host::Texture>> bouts;
  if (SFight::IsBuilt() && SFight::Instance().Root())
    CollectPictures(SFight::Instance().Root()->GetNode(), bouts, /*all=*/true);
  std::erase_if(pictures,
                [&](const Ref<const host::Texture>& picture) { return std::ranges::count(bouts, picture) > 0; });
  host::Texture::SetAside(kVersusPictures, pictures);
}

void TakeMenusBack() {
  host::Texture::SetAside(kBoutPictures);
  // Each way on from the end screen, the next match, the same fight again or the menus' stories, opens with the
  // versus screen.
  host::Texture::TakeBack(kVersusPictures);
  // The pages, to which the player returns; their closed pop-ups, a chest's opening and the offers come back once the
  // menus show again and the stage is gone, so that the two are not held at once.
  host::Texture::TakeBack(kMenuPictures, PicturesOfThePages());
}

void LeaveStage(const Ref<APEndScreen>& endScreen) {
  FightRescue::Disarm();
  if (SFight::IsBuilt()) {
    // The banners were asked for as the bout was prepared, which may be moments before its end screen, and would be
    // held through the menus.
    host::Texture::SetAside(kBoutPictures, SFight::Instance().fightVFX->Pictures());
    SFight::Instance().Hide();
  }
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
  // What the end screen left on the shelf, the closed pop-ups' pictures, now that the stage is let go of; all of the
  // menus' where the fight was cut short before it; and the versus screen's, which the next fight opens with.
  host::Texture::TakeBack(kMenuPictures);
  host::Texture::TakeBack(kVersusPictures);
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
