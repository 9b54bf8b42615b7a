#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// A clock reading in ticks since 0001-01-01 00:00, kept within the years 1 to 9999. Comparing and
// subtracting look at the readings alone, never at their kinds. The default is the earliest date.
class DateTime {
 public:
  DateTime() = default;

  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(int64_t seconds);
  // A day past the month's end carries into the next month.
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Unspecified);
  // The stored form: ticks, with bit 62 set for UTC.
  static DateTime FromBinary(int64_t binary);

  // "yyyy-MM-dd" or "MM/dd/yyyy", then optionally "T" or a blank and a time of day, then optionally "Z" or
  // an offset such as "+02:00". With either of those the result is in UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  // "HH:mm", "HH:mm:ss" or "HH:mm:ss.fffffff".
  static std::optional<TimeSpan> ParseTimeOfDay(std::string_view text);

  int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  int64_t ToBinary() const;
  // Whole seconds from 1970 to this reading, whatever its kind, truncated toward zero.
  int64_t ToUnixSeconds() const;

  DateTime ToLocal() const;
  DateTime ToUtc() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfYear() const;   // 1 to 366
  int DayOfWeek() const;   // 0 is Sunday
  int WeekOfYear() const;  // weeks begin on Monday, and week 1 holds 1 January
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // Fills in yyyy, MM, dd, HH, mm and ss, and copies everything else.
  std::string Format(std::string_view pattern) const;
  // ISO 8601, as `Parse` reads it back: with a fraction if there is one, and "Z" for UTC.
  std::string ToIsoText() const;

  DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _kind); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine
