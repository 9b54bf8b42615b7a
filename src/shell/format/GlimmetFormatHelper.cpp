/*
 * Registers extra number and time formatters and offers timer methods that look one up by name.
 * When the wanted formatter is not registered, the default one is used, and when that is missing
 * too the result is empty text. InitializeFormatters must have run before a lookup can find the
 * ones added here.
 */
#include "shell/format/GlimmetFormatHelper.h"

#include <algorithm>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "shell/format/GlimmetFormatters.h"

namespace moonmill {

std::string GlimmetFormatHelper::FormatTimerWithMilliseconds(int32_t milliseconds,
                                                             int secondsDecimals) const {
  const auto span = engine::TimeSpan::FromSeconds(milliseconds / 1000.0);
  // The overload with a decimals count belongs to the concrete class, hence the cast. It gives
  // null for a missing formatter as well as for one of another type.
  const auto* formatter = dynamic_cast<const TimeSecondsWithDecimalsFormatter*>(
      FindTimeFormatter(TimeSecondsWithDecimalsFormatter::NAME));
  return formatter ? formatter->FormatTimer(span, secondsDecimals) : FormatByDefault(span);
}

std::string GlimmetFormatHelper::FormatTimerAsDigitalClock(int32_t totalSeconds) const {
  const auto span = engine::TimeSpan::FromSeconds(totalSeconds);
  const ITimeFormatter* formatter = FindTimeFormatter(DigitalClockFormatter::NAME);
  return formatter ? formatter->FormatTimer(span) : FormatByDefault(span);
}

std::string GlimmetFormatHelper::FormatTimerAsDigitalClock(int64_t totalSeconds) const {
  // The cast picks the 32-bit overload; without it this method would call itself. 2147483647 is
  // still shown as a clock, while 2147483648 comes back as plain digits.
  if (std::in_range<int32_t>(totalSeconds))
    return FormatTimerAsDigitalClock(static_cast<int32_t>(totalSeconds));
  LogHelper::LogWarning("Unable to format time as digital clock. Fail int parse");
  return std::to_string(totalSeconds);
}

void GlimmetFormatHelper::OnCreate() {
  FormatHelper::OnCreate();
  Instance = this;
}

void GlimmetFormatHelper::InitializeFormatters() {
  FormatHelper::InitializeFormatters();
  _numberFormatters.push_back(std::make_unique<NumberFormatterWithResource>("points"));
  _timeFormatters.push_back(std::make_unique<TimeSecondsWithDecimalsFormatter>());
  _timeFormatters.push_back(std::make_unique<DigitalClockFormatter>());
  _timeFormatters.push_back(std::make_unique<DigitalClockShortFormatter>());
}

// The first formatter of that name wins. The list keeps ownership of the returned pointer.
const ITimeFormatter* GlimmetFormatHelper::FindTimeFormatter(std::string_view name) const {
  const auto found = std::ranges::find(_timeFormatters, name, &ITimeFormatter::Name);
  return found == _timeFormatters.end() ? nullptr : found->get();
}

std::string GlimmetFormatHelper::FormatByDefault(engine::TimeSpan span) const {
  if (const ITimeFormatter* formatter = FindTimeFormatter(DEFAULT_FORMATTER))
    return formatter->FormatTimer(span);
  engine::LogWarning("Default Formatter is null!");
  return {};
}

}  // namespace moonmill
