// The calendar clock, and the processor clock of a thread.
#pragma once

#include <cstdint>
#include <functional>

namespace host::clock {

/// Whole seconds since 1970.
std::int64_t Now();

/// Negative for a moment that has passed. It stops at the ends of the range.
int SecondsUntil(std::int64_t moment);

/// Replaces the system's clock.
void SetSource(std::function<std::int64_t()> source);

/// The processor time of the calling thread, in seconds, which its being preempted and the machine's other work hardly
/// change. No source replaces it.
double ThreadSeconds();

}  // namespace host::clock
