// Short actions on threads of their own. The engine joins them every frame, which keeps a run repeatable.
#pragma once

#include <functional>

namespace host::background {

/// Starts the action on a new thread. A failure is logged and ends only that thread. Main thread only.
void Start(std::function<void()> action);

/// Waits for every started action, then lets go of what the actions hold, so that this happens on the main thread.
void JoinAll();

}  // namespace host::background
