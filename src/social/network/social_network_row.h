// The social network's row of the settings popup.
#pragma once

#include "framework/command_kit.h"

class PSettingsOption;

/// Connects or disconnects, and keeps the row's colour and status in step.
class EVENT_SETTINGS_FACEBOOK final : public AMScriptableEvent {
 public:
  explicit EVENT_SETTINGS_FACEBOOK(Ref<PSettingsOption> facebook) : facebook(std::move(facebook)) {}

 private:
  void ScriptedEvent() override;
  Routine iRedrawWhenOver(int connect);
  void Redraw();

  Ref<PSettingsOption> facebook;
};
