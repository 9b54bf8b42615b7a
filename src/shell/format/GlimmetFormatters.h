#pragma once

#include <string>

#include "core/format/Formatters.h"
#include "engine/time/TimeSpan.h"

namespace moonmill {

// The default format behind an inline sprite.
class NumberFormatterWithResource : public INumberFormatter {
 public:
  static constexpr const char* NAME = "NumberFormatterWithResource";

  explicit NumberFormatterWithResource(std::string resourceIconKey)
      : INumberFormatter(NAME), _resourceIconKey(std::move(resourceIconKey)) {}
  std::string FormatNumber(double number) const override;

 private:
  std::string _resourceIconKey;
};

class TimeSecondsWithDecimalsFormatter : public ITimeFormatter {
 public:
  static constexpr const char* NAME = "TimeSecondsWithDecimalsFormatter";

  TimeSecondsWithDecimalsFormatter() : ITimeFormatter(NAME) {}
  // "5m", "1h 2m", "3d 4h".
  std::string FormatTimer(engine::TimeSpan span) const override;
  // "2.5s", "1m 23.45s", and from an hour on as above. Seconds that round up to 60 do not carry.
  std::string FormatTimer(engine::TimeSpan span, int secondsDecimalsAmount) const;
};

// "26:00:05".
class DigitalClockFormatter : public ITimeFormatter {
 public:
  static constexpr const char* NAME = "DigitalClockFormatter";

  DigitalClockFormatter() : ITimeFormatter(NAME) {}
  std::string FormatTimer(engine::TimeSpan span) const override;
};

// Leaves out the hours while there are none: "01:05".
class DigitalClockShortFormatter : public ITimeFormatter {
 public:
  static constexpr const char* NAME = "DigitalClockShortFormatter";

  DigitalClockShortFormatter() : ITimeFormatter(NAME) {}
  std::string FormatTimer(engine::TimeSpan span) const override;
};

}  // namespace moonmill
