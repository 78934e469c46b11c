// The calendar clock.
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

}  // namespace host::clock
