/*
 * Checks that date texts in several notations, zoned or local, give the same count of seconds
 * since 1970, and that a text which is not wholly a date gives nothing.
 */
#include "host/core/calendar.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(Calendar, ReadsZonedAndLocalTimes) {
  // The sign in a POSIX zone is reversed: this is two hours ahead of UTC, so the unzoned 3:46:40
  // is 01:46:40Z.
  setenv("TZ", "EET-2", 1);
  tzset();
  constexpr std::int64_t kMoment = 1'000'000'000;

  for (const char* text : {"2001-09-09T01:46:40Z", "2001-09-09T01:46:40.250Z", "2001-09-08T20:16:40-05:30",
                           "2001-09-09T02:46:40+0100", "2001/9/9 3:46:40"}) {
    EXPECT_EQ(host::calendar::Parse(text), kMoment) << text;
  }
  EXPECT_EQ(host::calendar::DayMonthYear(*host::calendar::Parse("2001-09-09")), "09/09/2001");
}

TEST(Calendar, RefusesWhatIsNoDate) {
  for (const char* text : {"", "soon", "2001-02-30", "2001-09-09T", "2001-09-09T24:00", "2001-09-09T01:46Zulu",
                           "99999999999999999999-01-01"}) {
    EXPECT_EQ(host::calendar::Parse(text), std::nullopt) << text;
  }
}

}  // namespace
