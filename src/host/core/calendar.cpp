/*
 * Reads a date text in one pass from front to back, and writes a moment as a local date. The
 * reading functions share one scanner and must run in the order date, time, offset, since each
 * starts where the one before stopped. A mismatch does not end the reading but sets a flag, which
 * is checked once before the numbers are used.
 */
#include "host/core/calendar.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace host::calendar {
namespace {

/// Takes a text apart from the front, and remembers whether anything was not as expected.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  /// Passes the next character if it is one of these.
  bool Skip(std::string_view characters) {
    if (rest.empty() || characters.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(std::string_view characters) {
    if (!Skip(characters)) failed = true;
  }

  void SkipDigits() {
    while (Skip(kDigits)) continue;
  }

  // Takes at most `mostDigits` digits, so a single one will do, and leaves a further digit to
  // whatever is read next. No digit at all, or a number above `highest`, marks the text as failed.
  int Number(int mostDigits, int highest) {
    int number = 0;
    int digits = 0;
    for (; digits < mostDigits && !rest.empty(); ++digits) {
      const char digit = rest.front();
      if (!Skip(kDigits)) break;
      number = number * 10 + (digit - '0');
    }
    if (digits == 0 || number > highest) failed = true;
    return number;
  }

  bool ReadAll() const { return rest.empty() && !failed; }

 private:
  static constexpr std::string_view kDigits = "0123456789";

  std::string_view rest;
  bool failed = false;
};

constexpr int kTmFirstYear = 1900;

std::chrono::year_month_day ReadDate(Scanner& scanner) {
  const std::chrono::year year(scanner.Number(4, 9999));
  scanner.Expect("-/");
  const std::chrono::month month(scanner.Number(2, 12));
  scanner.Expect("-/");
  return {year, month, std::chrono::day(scanner.Number(2, 31))};
}

std::tm ReadTimeOfDay(Scanner& scanner) {
  std::tm time{};
  if (!scanner.Skip("T ")) return time;

  time.tm_hour = scanner.Number(2, 23);
  scanner.Expect(":");
  time.tm_min = scanner.Number(2, 59);
  if (scanner.Skip(":")) time.tm_sec = scanner.Number(2, 59);
  if (scanner.Skip(".")) scanner.SkipDigits();
  return time;
}

/// Seconds ahead of universal time; nothing for local time.
std::optional<int> ReadOffset(Scanner& scanner) {
  if (scanner.Skip("Z")) return 0;
  const bool isAhead = scanner.Skip("+");
  if (!isAhead && !scanner.Skip("-")) return std::nullopt;

  const int hours = scanner.Number(2, 23);
  scanner.Skip(":");
  // For "-01:30" this is (1 * 60 + 30) * 60 = 5400, returned as -5400.
  const int seconds = (hours * 60 + scanner.Number(2, 59)) * 60;
  return isAhead ? seconds : -seconds;
}

}  // namespace

std::optional<std::int64_t> Parse(std::string_view text) {
  Scanner scanner(text);
  const std::chrono::year_month_day date = ReadDate(scanner);
  std::tm time = ReadTimeOfDay(scanner);
  const std::optional<int> offset = ReadOffset(scanner);
  // The scanner lets 2026-02-30 through, as it limits a day only to 31; `ok` refuses it, and a
  // month or day of zero.
  if (!scanner.ReadAll() || !date.ok()) return std::nullopt;

  time.tm_year = int(date.year()) - kTmFirstYear;
  time.tm_mon = int(unsigned(date.month())) - 1;
  time.tm_mday = int(unsigned(date.day()));
  // Leaves it to `mktime` to find whether summer time applies then.
  time.tm_isdst = -1;
  // The offset of "Z" is 0 yet present, so it takes the first branch. 17:30 at "+01:00" is 16:30
  // universal time, hence the subtraction.
  return offset ? timegm(&time) - *offset : std::mktime(&time);
}

std::string DayMonthYear(std::int64_t moment) {
  const std::time_t seconds = moment;
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("{:02}/{:02}/{:04}", local.tm_mday, local.tm_mon + 1, local.tm_year + kTmFirstYear);
}

}  // namespace host::calendar
