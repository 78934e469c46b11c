// Tests on texts, and the clipboard.
#pragma once

#include <string>
#include <string_view>

class MString {
 public:
  /// Whether either text begins with the other, without regard to case.
  static bool StartsWithFaster(std::string_view a, std::string_view b);
  /// Whether a text is letters and digits with single separators, each at least two characters in.
  static bool IsValid(const std::string& s);
  static void CopyToClipboard(const std::string& s);
};
