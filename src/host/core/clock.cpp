#include "host/core/clock.h"

#include <ctime>
#include <utility>

namespace host::clock {
namespace {

std::function<std::int64_t()> currentSource = [] { return std::time(nullptr); };

}  // namespace

std::int64_t Now() { return currentSource(); }

void SetSource(std::function<std::int64_t()> source) { currentSource = std::move(source); }

}  // namespace host::clock
