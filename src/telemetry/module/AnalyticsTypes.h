#pragma once

#include "core/analytics/IAnalyticsService.h"
#include "engine/base/Log.h"

namespace moonmill {

enum class ETrackingEndpoint { AMPLITUDE, APPSFLYER, FIREBASE };

// Stands for null wherever values are kept as text.
inline constexpr const char* STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

inline std::string TextOrNullMarker(const engine::Value& value) {
  return value.IsNull() ? STRING_NULL_VALUE : value.ToText();
}
inline engine::Value TextOrNull(const std::string& text) {
  return text == STRING_NULL_VALUE ? engine::Value() : text;
}

// Raised while something outside the game, such as an ad, is in front, so that its pause leaves the session
// alone.
struct SessionInterruptionToken {
  bool IsActive = false;
};

struct AnalyticsDebug {
  static void LogError(const std::string& message) {
    engine::LogError("<color=#00B6FF>[Analytics Module] </color>" + message);
  }
};

}  // namespace moonmill
