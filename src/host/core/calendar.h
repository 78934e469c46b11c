// Dates as texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host::calendar {

/// The seconds since 1970 of a text like "2026-12-26T17:30:00Z", if it is one. A blank may stand for the "T" and
/// slashes for the hyphens; the time, its seconds and their fraction may be left out. It ends in "Z", in an offset
/// like "+01:00", or in neither, which means local time.
std::optional<std::int64_t> Parse(std::string_view text);

/// The local date of a moment, like "26/12/2026".
std::string DayMonthYear(std::int64_t moment);

}  // namespace host::calendar
