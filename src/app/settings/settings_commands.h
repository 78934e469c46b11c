// Opening the settings popup, and flipping its switches.
#pragma once

#include "framework/command_kit.h"

class PSettings;
class PSettingsPopup;
class PSettingsToggle;
class SettingsToggle;

/// Builds the popup at the first tap, and shows it redrawn at every later one.
class EVENT_SETTINGS_OPEN final : public AMScriptableEvent {
 public:
  explicit EVENT_SETTINGS_OPEN(Ref<PSettings> settings) : settings(std::move(settings)) {}

  static const Ref<PSettingsPopup>& Popup() { return settingsPopup; }
  /// For a flow that changed the identity or the game services under the popup, which may be open.
  static void RedrawPopup();

 private:
  void ScriptedEvent() override;

  static inline Ref<PSettingsPopup> settingsPopup;

  Ref<PSettings> settings;
};

class EVENT_SETTINGS_CLOSE final : public AMScriptableEvent {
 public:
  explicit EVENT_SETTINGS_CLOSE(Ref<PSettingsPopup> popup) : popup(std::move(popup)) {}

 private:
  void ScriptedEvent() override;

  Ref<PSettingsPopup> popup;
};

/// The base of the commands below: each flips its switch, redraws the row when there is one, and stores the switch.
class AToggleCommand : public AMScriptableEvent {
 public:
  AToggleCommand(Ref<PSettingsToggle> toggle, Ref<SettingsToggle> settings)
      : toggle(std::move(toggle)), settings(std::move(settings)) {}

 protected:
  void ScriptedEvent() final;
  /// What follows from the new value, before the row is redrawn.
  virtual void Apply(bool) {}

  Ref<PSettingsToggle> toggle;
  Ref<SettingsToggle> settings;
};

class EVENT_SETTINGS_TOGGLE final : public AToggleCommand {
 public:
  using AToggleCommand::AToggleCommand;
};

/// Also pauses or resumes all sound.
class EVENT_SETTINGS_MUSIC final : public AToggleCommand {
 public:
  using AToggleCommand::AToggleCommand;

 private:
  void Apply(bool on) override;
};

/// Also starts or stops the shop badge's pulse.
class EVENT_SETTINGS_NOTIFICATION final : public AToggleCommand {
 public:
  using AToggleCommand::AToggleCommand;

 private:
  void Apply(bool on) override;
};
