// Waiting for the network.
#pragma once

#include "host/scene/routine.h"

bool IsNetworkReachable();
/// Polls without limit, and ends at once when the network is there.
Routine iWaitForNetwork();
