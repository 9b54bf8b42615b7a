/*
 * Checks calendar arithmetic, text and binary forms, limits, and conversion to local time.
 * Expected values are worked out independently of the class, and the last test sets the process's
 * time zone for its own duration.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

TEST(DateTime, KnowsItsCalendar) {
  const DateTime leapDay = DateTime::FromUnixSeconds(1709210096);
  EXPECT_EQ(leapDay.Format("yyyy-MM-dd HH:mm:ss"), "2024-02-29 12:34:56");
  // January's 31 days and 29 of February make 60; the 4 below is Thursday, counted from Sunday as
  // 0.
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ(leapDay.Date().AddDays(1), DateTime::FromParts(2024, 3, 1));
  // The first of January 2023 was a Sunday and weeks begin on Monday, so the next day already
  // opens week 2.
  EXPECT_EQ(DateTime::FromParts(2023, 1, 1).WeekOfYear(), 1);
  EXPECT_EQ(DateTime::FromParts(2023, 1, 2).WeekOfYear(), 2);
  // The ticks from year 1 to 1970, 621355968000000000, plus 2^62, the bit that marks UTC.
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToBinary(), 5233041986427387904);
  EXPECT_EQ(DateTime::FromBinary(leapDay.ToBinary()).ToIsoText(), "2024-02-29T12:34:56Z");
}

TEST(DateTime, SaturatesAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN).ToIsoText(), "0001-01-01T00:00:00Z");
  EXPECT_EQ(DateTime().AddDays(1e300).ToIsoText(), "9999-12-31T23:59:59.9999999");
}

TEST(DateTime, ParsesOnlyRealDates) {
  // Slashed dates put the month first, and an offset is taken off: 01:00 at +02:00 is 23:00 the
  // day before.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29", "2024-02-29T00:00:00"},
      {"2/9/2024 7:05", "2024-02-09T07:05:00"},
      {"2024-02-29T01:00:00.25+02:00", "2024-02-28T23:00:00.25Z"}};
  for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToIsoText(), iso);
  for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-01-01T24:00", "2024-01-01T10:00Zx"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, ConvertsAcrossAClockChange) {
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
  const DateTime before = DateTime::Parse("2024-03-31T00:30Z").value();
  EXPECT_EQ(before.ToLocal().Format("HH:mm"), "01:30");
  // Clocks jump from 02:00 to 03:00 at 01:00 UTC that day, so one hour after 01:30 reads 03:30.
  EXPECT_EQ(before.AddHours(1).ToLocal().Format("HH:mm"), "03:30");
  EXPECT_EQ(before.ToLocal().ToUtc(), before);
  ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
}  // namespace engine
