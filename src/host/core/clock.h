// The calendar clock.
#pragma once

#include <cstdint>
#include <functional>

namespace host::clock {

/// Whole seconds since 1970.
std::int64_t Now();

/// Replaces the system's clock.
void SetSource(std::function<std::int64_t()> source);

}  // namespace host::clock
