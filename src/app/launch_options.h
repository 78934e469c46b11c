// What a run of the game is started with.
#pragma once

#include <optional>
#include <string>

#include "host/core/math.h"
#include "host/json/json.h"
#include "host/render/screen.h"

struct LaunchOptions {
  /// The content of the settings file.
  Json settings = Json::Object();
  /// Where the preferences are kept; with none they last for this run only.
  std::string dataDir;
  /// Selects the local-machine server on this port, whatever the settings say.
  std::optional<int> localPort;
  Vec2 screenSize = host::screen::kDefaultSize;
  /// A development scene to open once the menus are up; none by default.
  std::optional<std::string> openScene;
};
