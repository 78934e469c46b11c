// The player and the opponents as the game reads them.
#pragma once

#include "records/json.h"
#include "rules/opponents.h"

namespace standin {

Json MyPlayer(const World& world, const Account& account);
/// Can be drawn without the owner's collections, and leaves out the link to the social network.
Json PlayerProfile(const World& world, const Account& account);
Json MyPresets(const World& world, const Account& account);

Json OpponentRecord(const World& world, const Opponent& opponent);
/// The game's cache of opponents starts empty and fills as it asks for them.
Json MyAis(const World& world, const Account& account);

}  // namespace standin
