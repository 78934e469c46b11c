/*
 * Polls the host's reachability service from a routine that yields between checks.
 */
#include "app/startup/reachability.h"

#include "host/services/services.h"

namespace {

constexpr float kPollSeconds = 0.1f;

}  // namespace

bool IsNetworkReachable() { return host::Services::Current().GetReachability().IsOnline(); }

Routine iWaitForNetwork() {
  while (!IsNetworkReachable()) {
    co_await NextFrame();
    // Under ten checks a second, as the frame above adds to the 0.1.
    co_await WaitSeconds(kPollSeconds);
  }
}
