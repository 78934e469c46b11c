/*
 * Reads the time through a source that can be replaced, and a thread's processor time straight
 * from the system.
 */
#include "host/core/clock.h"

#include <ctime>
#include <utility>

#include "host/core/math.h"

namespace host::clock {
namespace {

std::function<std::int64_t()> currentSource = [] { return std::time(nullptr); };

}  // namespace

std::int64_t Now() { return currentSource(); }

// Subtracted as doubles, since the difference of two distant 64-bit moments could overflow.
int SecondsUntil(std::int64_t moment) { return TruncateToInt(double(moment) - double(Now())); }

void SetSource(std::function<std::int64_t()> source) { currentSource = std::move(source); }

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

}  // namespace host::clock
