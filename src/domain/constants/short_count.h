// How a balance or a total is written where there is little room.
#pragma once

#include <string>

/// Up to 10000 the number itself, and above that its whole thousands: "15k".
inline std::string ShortCount(int count) {
  constexpr int kLargestInFull = 10000;
  return count > kLargestInFull ? std::to_string(count / 1000) + "k" : std::to_string(count);
}
