// The overlays that last as long as the process.
#pragma once

#include <string>

#include "framework/views/scene.h"

class PBlockInfo;
class PCountryChooseNew;
class PElixirInfoNew;
class PItemInfo;
class PMask;
class PReconnect;
class PScreenMessage;
class PSenseiNew;
class PSplashScreenNew;

/// Until it is composed, after the status check, only the splash is there.
class SStaticObjects final : public AMScene<SStaticObjects> {
 public:
  using AMScene::AMScene;

  SStaticObjects& SetupRoot() override;

  /// Has the narrator say something, making him first if need be.
  void CreateSensei(std::string title, std::string content, int titleFontSize, int contentFontSize);
  /// These do nothing when he is not there.
  void HideSensei();
  void DestroySensei();

  /// The guided lessons' mask, only for a white belt; an existing one is shown at that order.
  void CreateMask(int layer);
  /// Shows it again while a lesson's step is stored and the player is a white belt.
  void ShowMask();
  /// These do nothing when there is no mask.
  void HideMask();
  void DestroyMask();

  /// Builds the country chooser of the settings, and brings it in.
  void CreateCountryChooseNew();

  /// Hides those of the info popups that have been opened.
  void HideInfoBoxes();

  Ref<PSplashScreenNew> splashScreenNew;
  Ref<PReconnect> Reconnect;
  Ref<PScreenMessage> ScreenMessage;
  Ref<PSenseiNew> SenseiBox;
  /// Empty until `CreateMask` makes it, and after `DestroyMask`.
  Ref<PMask> Mask;
  Ref<PCountryChooseNew> CountryChooseNew;
  /// Each made by the command that first opens it.
  Ref<PItemInfo> ItemInfo;
  Ref<PElixirInfoNew> ElixirInfo;
  Ref<PBlockInfo> BlockInfo;

 private:
  void Compose() override;
};
