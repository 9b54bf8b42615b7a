#include "shell/format/GlimmetFormatters.h"

#include <cmath>

#include "core/format/FormatHelper.h"
#include "engine/text/Strings.h"

namespace moonmill {

namespace {

int RoundToFive(int value) {
  const int remainder = value % 5;
  return remainder <= 2 ? value - remainder : value + 5 - remainder;
}

}  // namespace

std::string NumberFormatterWithResource::FormatNumber(double number) const {
  return "<sprite name=" + _resourceIconKey + ">" + FormatHelper::Instance->FormatNumber(number);
}

std::string TimeSecondsWithDecimalsFormatter::FormatTimer(engine::TimeSpan span) const {
  if (span.TotalHours() < 1) return engine::Format("{0}m", span.Minutes());
  if (span.TotalDays() < 1) return engine::Format("{0}h {1}m", span.Hours(), span.Minutes());
  return engine::Format("{0}d {1}h", span.Days(), span.Hours());
}

std::string TimeSecondsWithDecimalsFormatter::FormatTimer(engine::TimeSpan span,
                                                          int secondsDecimalsAmount) const {
  if (span.TotalHours() >= 1) return FormatTimer(span);
  constexpr float factors[] = {1, 10, 100, 1000};
  const float factor = factors[std::clamp(secondsDecimalsAmount, 0, 3)];
  const float exact =
      static_cast<float>(RoundToFive(span.Milliseconds())) / 1000 + static_cast<float>(span.Seconds());
  const float seconds = std::floor(factor * exact) / factor;
  if (span.TotalMinutes() < 1) return engine::Format("{0}s", seconds);
  return engine::Format("{0} {1}s", FormatTimer(span), seconds);
}

std::string DigitalClockFormatter::FormatTimer(engine::TimeSpan span) const {
  if (span.TotalMinutes() < 1) return engine::Format("00:00:{0:00}", span.Seconds());
  return engine::Format("{0:00}:{1:00}:{2:00}", span.Days() * 24 + span.Hours(), span.Minutes(),
                        span.Seconds());
}

std::string DigitalClockShortFormatter::FormatTimer(engine::TimeSpan span) const {
  if (span.TotalMinutes() < 1) return engine::Format("00:{0:00}", span.Seconds());
  if (span.TotalHours() < 1) return engine::Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
  return DigitalClockFormatter().FormatTimer(span);
}

}  // namespace moonmill
