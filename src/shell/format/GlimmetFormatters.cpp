/*
 * Turns numbers and time spans into short display text. The time formatters choose their pattern
 * by the total length of the span and drop the units below the last one shown.
 */
#include "shell/format/GlimmetFormatters.h"

#include <cmath>

#include "core/format/FormatHelper.h"
#include "engine/text/Strings.h"

namespace moonmill {

namespace {

// For values from zero up, remainders 0 to 2 go down and 3 or 4 go up: 997 gives 995, 998 gives
// 1000.
int RoundToFive(int value) {
  const int remainder = value % 5;
  return remainder <= 2 ? value - remainder : value + 5 - remainder;
}

}  // namespace

std::string NumberFormatterWithResource::FormatNumber(double number) const {
  return "<sprite name=" + _resourceIconKey + ">" + FormatHelper::Instance->FormatNumber(number);
}

// Nothing is rounded: 59 seconds give "0m", and 1 hour, 2 minutes and 59 seconds give "1h 2m".
std::string TimeSecondsWithDecimalsFormatter::FormatTimer(engine::TimeSpan span) const {
  if (span.TotalHours() < 1) return engine::Format("{0}m", span.Minutes());
  if (span.TotalDays() < 1) return engine::Format("{0}h {1}m", span.Hours(), span.Minutes());
  return engine::Format("{0}d {1}h", span.Days(), span.Hours());
}

std::string TimeSecondsWithDecimalsFormatter::FormatTimer(engine::TimeSpan span,
                                                          int secondsDecimalsAmount) const {
  if (span.TotalHours() >= 1) return FormatTimer(span);
  // In whole milliseconds, which a float would round the wrong way: 1.05 is 1.0499999 to it.
  constexpr int units[] = {1000, 100, 10, 1};
  // A count outside 0 to 3 is clamped, which also keeps the index inside the array.
  const int unit = units[std::clamp(secondsDecimalsAmount, 0, 3)];
  const int milliseconds = RoundToFive(span.Milliseconds()) + 1000 * span.Seconds();
  // Surplus digits are cut off. For 23.456 seconds and two decimals, 456 becomes 455, the sum is
  // 23455, and unit 10 leaves 23450, shown as 23.45.
  const double seconds = static_cast<double>(milliseconds - milliseconds % unit) / 1000;
  if (span.TotalMinutes() < 1) return engine::Format("{0}s", seconds);
  return engine::Format("{0} {1}s", FormatTimer(span), seconds);
}

std::string DigitalClockFormatter::FormatTimer(engine::TimeSpan span) const {
  if (span.TotalMinutes() < 1) return engine::Format("00:00:{0:00}", span.Seconds());
  // Days are folded into the hours, so 1 day and 2 hours show as 26.
  return engine::Format("{0:00}:{1:00}:{2:00}", span.Days() * 24 + span.Hours(), span.Minutes(),
                        span.Seconds());
}

std::string DigitalClockShortFormatter::FormatTimer(engine::TimeSpan span) const {
  if (span.TotalMinutes() < 1) return engine::Format("00:{0:00}", span.Seconds());
  if (span.TotalHours() < 1) return engine::Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
  return DigitalClockFormatter().FormatTimer(span);
}

}  // namespace moonmill
