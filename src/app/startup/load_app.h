// The menu builder.
#pragma once

#include "framework/command_kit.h"

/// Builds the menus from the loaded cache while the splash counts to 100, and then reveals them. A scene that fails to
/// build is reported to the server, and the game stays on the splash.
class EVENT_LOAD_APP final : public AMScriptableEvent {
 public:
  /// True from the moment that the splash is hidden.
  static inline bool APP_LOADED = false;

 private:
  void ScriptedEvent() override;
  void LoadApp();
  Routine iLoadAppLoadingScreen();
  static void Reveal();
};
