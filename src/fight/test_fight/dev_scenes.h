// The development scenes, which no screen of the game opens: a developer asks for one when starting the game.
#pragma once

#include <string>
#include <string_view>

namespace dev_scenes {

/// What `Open` takes: a name, and for the two fights a tournament's id after a colon, such as
/// "direct-fight:boss_white". Without an id they are of the belt's first tournament.
constexpr const char* kHelp =
    "Opens a development scene once the menus are up: test-fight, element-fight[:TOURNAMENT] or "
    "direct-fight[:TOURNAMENT]";

/// Throws one clear line for a request that names no scene.
void Check(std::string_view request);
/// Opens the scene over the menus. Throws one clear line for an unknown scene or tournament.
void Open(std::string_view request);

}  // namespace dev_scenes
