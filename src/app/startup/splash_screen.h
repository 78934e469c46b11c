// What covers the screen while the game loads.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PFillable;
class PLoadingCircles;

/// The title picture with a percentage, a tip and a spinner. There is one, in `SStaticObjects`. It does not count by
/// itself, and a tip stays until it is replaced.
class PSplashScreenNew final : public AMPrefab<PSplashScreenNew> {
 public:
  using AMPrefab::AMPrefab;

  PSplashScreenNew& SetLoadingText(int value);
  PSplashScreenNew& SetTip(std::string value);
  PSplashScreenNew& ClearTip() { return After(tip->SetText("")); }
  /// The tip for a server that does not answer.
  PSplashScreenNew& SetServerDownTip();
  /// The tip for menus that failed to build.
  PSplashScreenNew& SetSupportTip();

  /// Opaque at once, also after it has faded out.
  PSplashScreenNew& Show();
  PSplashScreenNew& FadeIn();
  PSplashScreenNew& FadeOut();

  /// The spinner.
  PSplashScreenNew& StartLoading();
  PSplashScreenNew& StopLoading();

  /// Has its pictures and clips read while the game starts, as it shows them within a few frames of the start.
  static void ReadArtAhead();

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  Ref<PFillable> barBlack;
  Ref<PFillable> barGold;
  Ref<MText> status;
  Ref<MText> tip;
  Ref<MImage> blackBarTop;
  Ref<MImage> blackBarBot;
  /// The root, whose group's alpha the clips animate.
  Ref<MCanvas> canvasGroup;
  Ref<PLoadingCircles> loading;
};

/// The one splash. Throws before the loader has made it.
PSplashScreenNew& Splash();
