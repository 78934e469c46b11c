/*
 * Compares and checks texts, and passes clipboard text on to the current device.
 */
#include "framework/utilities/string_tools.h"

#include <algorithm>
#include <regex>

#include "host/core/string_utils.h"
#include "host/services/device.h"

bool MString::StartsWithFaster(std::string_view a, std::string_view b) {
  // This also folds the capitals beyond ASCII that lie the same distance before their small letters.
  const auto matches = [](char32_t fromA, char32_t fromB) { return fromA == fromB || fromA + ('a' - 'A') == fromB; };
  const std::u32string lowerA = strings::Decode(strings::ToLower(a));
  const std::u32string lowerB = strings::Decode(strings::ToLower(b));
  const auto [restOfA, restOfB] = std::ranges::mismatch(lowerA, lowerB, matches);
  // Running out of either text without a mismatch counts, so "Shop" and "shopping" match both ways
  // round, and an empty text matches any other.
  return restOfA == lowerA.end() || restOfB == lowerB.end();
}

bool MString::IsValid(const std::string& s) {
  // At least one character precedes the groups of character, separator, character, so "ab_c"
  // passes while "a_b" and an empty text fail.
  static const std::regex regex("^[a-zA-Z0-9]+([a-zA-Z0-9](_|-| )[a-zA-Z0-9])*[a-zA-Z0-9]*$");
  return std::regex_match(s, regex);
}

void MString::CopyToClipboard(const std::string& s) { host::Device::Current().CopyToClipboard(s); }
