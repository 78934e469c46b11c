// How remaining durations are written.
#pragma once

#include <cstdint>
#include <string>

/// Every value is in whole seconds.
struct CONSTANTS_TIME {
  /// For 7500 seconds: "2 : 5 : 0", "2h 5min", "2h 5m" and "2hours".
  enum class Format { H_Min_Sec, H_Min, H_M, H };

  static constexpr int kMinute = 60;
  static constexpr int kHour = 60 * kMinute;
  static constexpr int kDay = 24 * kHour;

  static constexpr std::int64_t ReturnHours(std::int64_t value) { return value / kHour; }
  static constexpr int ReturnMinutes(std::int64_t value) { return int(value % kHour / kMinute); }
  static constexpr int ReturnSecounds(std::int64_t value) { return int(value % kMinute); }

  static std::string CalcuateTime(std::int64_t value, Format timeFormat);
};
