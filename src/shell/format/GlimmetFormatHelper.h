#pragma once

#include <string>

#include "core/format/FormatHelper.h"
#include "engine/time/TimeSpan.h"

namespace moonmill {

// Adds the game's own formatters.
class GlimmetFormatHelper : public FormatHelper {
 public:
  // The same object as `FormatHelper::Instance`.
  static inline engine::Ref<GlimmetFormatHelper> Instance;

  std::string FormatTimerWithMilliseconds(int32_t milliseconds, int secondsDecimals) const;
  std::string FormatTimerAsDigitalClock(int32_t totalSeconds) const;
  // Beyond 32 bits it warns and gives the bare number.
  std::string FormatTimerAsDigitalClock(int64_t totalSeconds) const;

 protected:
  void OnCreate() override;
  void InitializeFormatters() override;

 private:
  const ITimeFormatter* FindTimeFormatter(std::string_view name) const;
  std::string FormatByDefault(engine::TimeSpan span) const;
};

}  // namespace moonmill
