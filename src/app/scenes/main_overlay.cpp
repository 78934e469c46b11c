#include "app/scenes/main_overlay.h"

#include "app/navigation/menu_pages.h"
#include "app/navigation/nav_bar.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/view_kit.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "shop/model/elixir_factories.h"
#include "shop/views/currencies.h"

namespace {

constexpr float kMusicDelay = 1.3f;
constexpr float kMusicVolume = 0.45f;

void PlayMenuMusic() { MAudioPlayer::Play(CONSTANTS_SOUNDS::MAIN_MENU, kMusicDelay, /*loop=*/true, kMusicVolume); }

}  // namespace

SMainOverlay& SMainOverlay::SetupRoot() {
  // Laid out on the screen, but drawn by the camera, so that the menus' popups can darken the bars and block them.
  root = MFactory::NULL_OVERLAY(nullptr)->ChangeRenderMode(RenderMode::ScreenCamera).SetName(name);
  return *this;
}

void SMainOverlay::Compose() {
  PlayMenuMusic();
  NavBar = New<PNavBar>(MFactory::NULL_WORLD(root))->Render().SetName("Navbar").SetPosition(0, -5);
  Currencies = New<PCurrencies>(MFactory::NULL_WORLD(root)->AddRaycaster())->SetSharedData(MDomainCache::player);
  Currencies->Render().SetName("Currencies").SetPosition(0, 904);
  // On a taller screen the bars stand at its edges, and the pages have the room between them.
  NavBar->Root()->GetNode().GetOrAdd<host::EdgeAnchor>().SetEdge({0, -1});
  Currencies->Root()->GetNode().GetOrAdd<host::EdgeAnchor>().SetEdge({0, 1});
  ResolveShopBadge();
}

void SMainOverlay::AfterShow() { ResolveShopBadgeOffShopPage(); }

void SMainOverlay::Update() {
  Currencies->SetSharedData(MDomainCache::player).Update();
  PlayMenuMusic();
  UpdateNotification();
}

SMainOverlay& SMainOverlay::UpdateNotification() {
  NavBar->UpdateNotification();
  return *this;
}

void SMainOverlay::HideNavbar() { NavBar->Hide(); }

void SMainOverlay::ShowNavbar() {
  NavBar->Show();
  ResolveShopBadgeOffShopPage();
}

SMainOverlay& SMainOverlay::AutoCorrectAfterAllProgress() {
  root.To<MCanvas>()->AddCanvasGroup(0);
  MAnimations& animations = root->EnableAnimations().Animations();
  animations.AddPreMadeAnimation("navbar/mainOverlayAppear").Play("mainOverlayAppear").PlayAutomatically(false);
  // Hiding the overlay has cut the tabs' clips short.
  NavBar->MainMenuOnFocus();
  NavBar->CustOffFocus();
  NavBar->ShopOffFocus();
  return *this;
}

void SMainOverlay::ResolveShopBadge() {
  if (ElixirAdFactory::getInstance().IsAdAvailable()) {
    NavBar->ShopNotifyAgressiveStart();
  } else {
    NavBar->ShopNotifyAgressiveStop();
  }
}

void SMainOverlay::ResolveShopBadgeOffShopPage() {
  if (MCamera::Main()->GetPosition().x != kShopPageX) ResolveShopBadge();
}
