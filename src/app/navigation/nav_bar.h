// The bar at the bottom of the menus.
#pragma once

#include "framework/view_kit.h"

class PNavbarItem;

/// A tab for each page, and a highlight that follows the camera. A position is a page's camera x.
class PNavBar final : public AMPrefab<PNavBar> {
 public:
  using AMPrefab::AMPrefab;

  /// Whether the tabs take touches.
  PNavBar& DisableBar();
  PNavBar& EnableBar();

  void MainMenuOnFocus();
  void CustOnFocus();
  void ShopOnFocus();
  void MainMenuOffFocus();
  void CustOffFocus();
  void ShopOffFocus();

  /// Moves the highlight one frame's step towards a page's tab, or puts it there.
  void LerpBarPos(float position);
  void SetBarPos(float position);

  /// The badge of the customization counts the cards that the player has not seen.
  PNavBar& UpdateNotification();
  PNavBar& IncrementCustNotification();
  /// The shop's badge never pulses for a white belt, nor against the player's setting.
  PNavBar& ShopNotifyAgressiveStart();
  PNavBar& ShopNotifyAgressiveStop();

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  Ref<MImage> bar;
  Ref<MCanvas> mainMenuRoot;
  Ref<MCanvas> customizationRoot;
  Ref<MCanvas> shopRoot;
  Ref<PNavbarItem> mainMenu;
  Ref<PNavbarItem> customization;
  Ref<PNavbarItem> shop;
};
