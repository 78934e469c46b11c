// What lies over all three pages.
#pragma once

#include "framework/views/scene.h"

class PCurrencies;
class PNavBar;

/// The navigation bar at the bottom and the currency bar at the top. It also starts the menus' music.
class SMainOverlay final : public AMScene<SMainOverlay> {
 public:
  using AMScene::AMScene;

  SMainOverlay& SetupRoot() override;
  void AfterShow() override;
  /// Redraws the currencies, starts the music again and recounts the badge of the customization.
  void Update();
  SMainOverlay& UpdateNotification();

  void HideNavbar();
  void ShowNavbar();
  /// Fades it back in, with the side pages out of focus.
  SMainOverlay& AutoCorrectAfterAllProgress();

  Ref<PCurrencies> Currencies;
  Ref<PNavBar> NavBar;

 private:
  void Compose() override;
  /// The shop's badge asks for attention while there is an advert to watch.
  void ResolveShopBadge();
  void ResolveShopBadgeOffShopPage();
};
