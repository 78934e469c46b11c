// The shop as the game reads it.
#pragma once

#include "records/json.h"

namespace standin {

/// The daily items follow from the player, the belt and the half of the day.
Json MyShop(const World& world, const Account& account);

}  // namespace standin
