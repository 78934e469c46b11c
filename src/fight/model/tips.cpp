/*
 * Returns a copy of the tip at a random index, bounded by `kCount`.
 */
#include "fight/model/tips.h"

#include "host/core/random.h"

std::string Tips::GetRandom() const { return tips[host::random::Below(0, kCount)]; }
