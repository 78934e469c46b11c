// The overlays that last as long as the process.
#pragma once

#include <string>

#include "framework/views/scene.h"

class PBlockInfo;
class PCountryChooseNew;
class PElixirInfoNew;
class PItemInfo;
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

  // TODO(tutorial): Mask, with CreateMask, ShowMask, HideMask and DestroyMask

  /// Builds the country chooser of the settings, and brings it in.
  void CreateCountryChooseNew();

  /// Hides those of the info popups that have been opened.
  void HideInfoBoxes();

  Ref<PSplashScreenNew> splashScreenNew;
  Ref<PReconnect> Reconnect;
  Ref<PScreenMessage> ScreenMessage;
  Ref<PSenseiNew> SenseiBox;
  Ref<PCountryChooseNew> CountryChooseNew;
  /// Each made by the command that first opens it.
  Ref<PItemInfo> ItemInfo;
  Ref<PElixirInfoNew> ElixirInfo;
  Ref<PBlockInfo> BlockInfo;

 private:
  void Compose() override;
};
