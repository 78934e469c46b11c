// The rows of the settings popup: a coloured button with a title above it and a status on it.
#pragma once

#include <string>

#include "framework/view_kit.h"

class Settings;
class SettingsToggle;

class PSettingsButton final : public AMPrefab<PSettingsButton> {
 public:
  using AMPrefab::AMPrefab;

  PSettingsButton& SetSharedData(std::string newTitle, std::string newContent);
  PSettingsButton& Update();
  /// Replaces any command bound before.
  PSettingsButton& SetScriptedEvent(Ref<AMScriptableEvent> command);

  PSettingsButton& SetGreen();
  PSettingsButton& SetYellow();
  PSettingsButton& SetRed();

  const Ref<MButton>& Button() const { return button; }

 private:
  void RenderPipeline() override;

  Ref<MButton> button;
  Ref<MText> titleTxt;
  Ref<MText> contentTxt;
  std::string title;
  std::string content;
};

/// Shows an entry of the settings, such as the country or the game services.
class PSettingsOption final : public AMPrefab<PSettingsOption> {
 public:
  using AMPrefab::AMPrefab;

  PSettingsOption& SetShareddata(Ref<Settings> newSettings);
  PSettingsOption& Update();
  PSettingsOption& SetScriptedEvent(Ref<AMScriptableEvent> command);
  PSettingsOption& SetButtonYellow();
  PSettingsOption& SetButtonGreen();
  PSettingsOption& SetButtonRed();

  const Ref<PSettingsButton>& Button() const { return button; }

 private:
  void RenderPipeline() override;

  Ref<PSettingsButton> button;
  Ref<Settings> settings;
};

/// Flips a stored switch when tapped. Green is on.
class PSettingsToggle final : public AMPrefab<PSettingsToggle> {
 public:
  using AMPrefab::AMPrefab;

  /// Give it before `Render`.
  PSettingsToggle& SetSharedData(Ref<SettingsToggle> newSettings);
  PSettingsToggle& OverrideToggleEvent(Ref<AMScriptableEvent> command);
  PSettingsToggle& Update();
  PSettingsToggle& SetButtonGreen();
  PSettingsToggle& SetButtonRed();

  const Ref<PSettingsButton>& Button() const { return button; }

 private:
  void RenderPipeline() override;

  Ref<PSettingsButton> button;
  Ref<SettingsToggle> settings;
};
