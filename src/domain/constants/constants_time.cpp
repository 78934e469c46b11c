#include "domain/constants/constants_time.h"

#include <fmt/core.h>

namespace {

/// The largest units of a duration; the smaller ones show only while they matter.
std::string Abbreviated(std::int64_t value, std::string_view minuteUnit) {
  const std::int64_t hours = CONSTANTS_TIME::ReturnHours(value);
  const int minutes = CONSTANTS_TIME::ReturnMinutes(value);
  const int seconds = CONSTANTS_TIME::ReturnSecounds(value);

  if (value >= CONSTANTS_TIME::kHour) {
    if (minutes > 0) return fmt::format("{}h {}{}", hours, minutes, minuteUnit);
    return seconds > 0 ? fmt::format("{}h {}s", hours, seconds) : fmt::format("{}h ", hours);
  }
  if (minutes >= 10) return fmt::format("{}{}", minutes, minuteUnit);
  return minutes > 0 ? fmt::format("{}m {}s", minutes, seconds) : fmt::format("{}sec", seconds);
}

}  // namespace

std::string CONSTANTS_TIME::CalcuateTime(std::int64_t value, Format timeFormat) {
  switch (timeFormat) {
    case Format::H_Min_Sec:
      return fmt::format("{} : {} : {}", ReturnHours(value), ReturnMinutes(value), ReturnSecounds(value));
    case Format::H_Min:
      return Abbreviated(value, "min");
    case Format::H_M:
      return Abbreviated(value, "m");
    case Format::H:
      return fmt::format("{}hours", ReturnHours(value));
  }
  return "";
}
