// The game keeps its state in statics, so one process is one run of it.
#pragma once

#include <functional>

/// Runs part of a test in a child process, and fails the test if that part fails. This is how a test restarts the
/// game: each run goes in a call of its own, over the same data folder, and finds all that the run before stored. The
/// caller must not have started an engine.
void InOwnProcess(const std::function<void()>& part);
