#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>

namespace engine {

// A length of time in ticks of 100 nanoseconds. It saturates at about 14,000 years either way, so that
// the sum of two spans, or of a span and a date, cannot overflow.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  // Rounded to the millisecond; NaN gives zero.
  static TimeSpan FromSeconds(double seconds) {
    if (std::isnan(seconds)) return {};
    constexpr double longestSeconds =
        static_cast<double>(LongestTicks / TicksPerSecond);  // NOLINT(bugprone-integer-division)
    const int64_t milliseconds = std::llround(std::clamp(seconds, -longestSeconds, longestSeconds) * 1000);
    return TimeSpan(milliseconds * (TicksPerSecond / 1000));
  }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr int64_t Ticks() const { return _ticks; }

  // The parts of a clock reading, each with the sign of the span.
  constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / (TicksPerSecond / 1000) % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr int64_t LongestTicks = INT64_MAX / 2;

  constexpr explicit TimeSpan(int64_t ticks) : _ticks(std::clamp(ticks, -LongestTicks, LongestTicks)) {}

  int64_t _ticks = 0;
};

}  // namespace engine
