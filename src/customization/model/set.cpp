/*
 * Writes and edits the count texts of sets. The number is read back out of the text itself, so the
 * writing and the parsing have to change together.
 */
#include "customization/model/set.h"

#include <fmt/format.h>

#include <stdexcept>

#include "host/core/math.h"
#include "host/core/string_utils.h"

namespace {

int Increased(std::string_view digits, int count) {
  const std::optional<int> number = strings::ToInt(digits);
  if (!number) throw std::invalid_argument(fmt::format("Not a count: {}", digits));
  return ClampedSum(*number, count);
}

}  // namespace

std::string CountText(int owned, int total) { return fmt::format("{}/{}", owned, total); }

std::string IncreasedCountText(std::string_view text, bool isElixir, int count) {
  // Skips the "x": "x2" with a count of 3 becomes "x5".
  if (isElixir) return fmt::format("x{}", Increased(text.substr(1), count));

  // "1/3" with a count of 1 becomes "2/3"; the total is carried over as text.
  const std::vector<std::string> pieces = strings::Split(text, '/');
  if (pieces.size() < 2) throw std::invalid_argument(fmt::format("A count without a total: {}", text));
  return fmt::format("{}/{}", Increased(pieces[0], count), pieces[1]);
}
