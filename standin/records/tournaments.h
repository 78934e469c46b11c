// The stories as the game reads them.
#pragma once

#include "records/json.h"

namespace standin {

/// Those of the player's belt, in nine collections.
Json MyTournaments(const World& world, const Account& account);
/// For each belt: how many stories of each kind it has, and the medals at which it ends.
Json TournamentsInfo(const World& world);

}  // namespace standin
