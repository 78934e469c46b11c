// The menu builder.
#pragma once

#include <functional>
#include <string_view>

#include "framework/command_kit.h"

/// Builds the menus from the loaded cache while the splash counts to 100, and then reveals them. A scene that fails to
/// build is reported to the server, and the game stays on the splash.
class EVENT_LOAD_APP final : public AMScriptableEvent {
 public:
  /// True from the moment that the splash is hidden.
  static inline bool APP_LOADED = false;
  /// From the start of a build until that moment. Nothing may reload meanwhile, as that would stop the build.
  static bool IsBuilding() { return started && !APP_LOADED; }

 private:
  void ScriptedEvent() override;
  void LoadApp();
  Routine iLoadAppLoadingScreen();
  Routine iCountTo(int percent);
  void Build(std::string_view sceneTitle, const std::function<void()>& build);
  static void Reveal();

  static inline bool started = false;

  int loading = 0;
  bool error = false;
};
