// The settings button of the main page, and the popup that it opens.
#pragma once

#include "framework/view_kit.h"

class PBlocker;
class Settings;
class SettingsToggle;
class PSettingsButton;
class PSettingsOption;
class PSettingsToggle;

class PSettings final : public AMPrefab<PSettings> {
 public:
  using AMPrefab::AMPrefab;

 private:
  void RenderPipeline() override;

  Ref<MButton> icon;
};

/// The player's id, the switches, the country, the linked accounts and the links. It is built once and kept.
class PSettingsPopup final : public AMPrefab<PSettingsPopup>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  /// Redraws the game-services row and the player's id; the switches keep what their own taps drew.
  PSettingsPopup& Update();
  PSettingsPopup& Animate();
  PSettingsPopup& Close() override;

 private:
  void RenderPipeline() override;
  Ref<PSettingsToggle> RenderToggle(const std::string& name, Ref<SettingsToggle> toggle, float x, float y);
  Ref<PSettingsOption> RenderOption(const std::string& name, Ref<Settings> settings, float x, float y);
  Ref<PSettingsButton> RenderLink(const std::string& name, const std::string& content, float x, float y,
                                  Ref<AMScriptableEvent> command);
  void PaintGameServices();

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MCanvas> scaledCanvas;
  Ref<MText> title;
  Ref<MText> playerId;
  Ref<MButton> close;
  Ref<MImage> sectionSeparator1;
  Ref<MImage> sectionSeparator2;
  Ref<PSettingsToggle> music;
  Ref<PSettingsToggle> vibration;
  Ref<PSettingsToggle> controls;
  Ref<PSettingsToggle> shopNotification;
  Ref<PSettingsOption> country;
  Ref<PSettingsOption> googlePlay;
  Ref<PSettingsOption> facebook;
  Ref<PSettingsButton> privacyPolicy;
  Ref<PSettingsButton> termsOfService;
  Ref<PSettingsButton> helpAndSupport;
  Ref<PSettingsButton> parentsGuide;
};
