#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace moonmill {

// Writes a text behind the coloured name of the calling class. Build the text with `engine::Format`.
class LogHelper {
 public:
  using Caller = std::source_location;

  // Only with `DebugSdkEvents`.
  static void LogSdk(std::string_view msg, Caller caller = Caller::current());
  static void Log(std::string_view msg, Caller caller = Caller::current());
  static void LogWarning(std::string_view warning, Caller caller = Caller::current());
  // Goes to the crash reporter too, and nowhere at all while there is no `ErrorReportManager`.
  static void LogError(std::string_view error, Caller caller = Caller::current());
  // Only with `DebugAnalyticsEvents`.
  static void LogAnalytics(std::string_view msg, Caller caller = Caller::current());

  // The class in a function's signature, or "{NoClass}".
  static std::string CurrentClass(std::string_view signature);
};

}  // namespace moonmill
