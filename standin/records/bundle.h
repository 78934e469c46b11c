// The answers that gather many records.
#pragma once

#include "records/json.h"

namespace standin {

/// Everything that the game needs at its start, besides the player's record.
Json Bundle(const World& world, const Account& account);
/// What changes with a new belt.
Json WonBelt(const World& world, const Account& account);

Json Languages(const World& world);
Json ServerList(const World& world);

}  // namespace standin
