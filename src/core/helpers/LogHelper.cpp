/*
 * Builds each log line from a colour, the caller's class and the text, and decides whether to
 * write it. The class is cut out of the function signature recorded at the call. SDK and analytics
 * lines depend on settings that may be absent, but are written regardless while no engine exists.
 */
#include "core/helpers/LogHelper.h"

#include <cctype>

#include "core/configuration/AnalyticsConfiguration.h"
#include "core/configuration/SdkManager.h"
#include "data/errors/ErrorReportManager.h"
#include "engine/scene/Engine.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

void WriteLine(engine::LogLevel level, std::string_view color, std::string_view text,
               LogHelper::Caller caller) {
  const std::string name = LogHelper::CurrentClass(caller.function_name());
  engine::Log(level, engine::Format("<color={0}>{1}</color> :: {2}", color, name, text));
}

// Null without a manager and also without a configuration, so callers test the result.
const SdkConfiguration* LogSettings() {
  return SdkManager::Instance ? SdkManager::Instance->Configuration.get() : nullptr;
}

std::string WithoutTemplateArguments(std::string_view signature) {
  std::string plain;
  int depth = 0;
  for (const char character : signature) {
    if (character == '<') ++depth;
    if (depth == 0) plain += character;
    // Lowered only after the test above, so the closing bracket is dropped as well.
    // "Box<Map<int>>::Add" becomes "Box::Add".
    if (character == '>' && depth > 0) --depth;
  }
  return plain;
}

}  // namespace

void LogHelper::LogSdk(std::string_view msg, Caller caller) {
  const SdkConfiguration* settings = LogSettings();
  // Handing the caller on keeps the name of the class that asked; the default argument would name
  // this one.
  if ((settings && settings->DebugSdkEvents) || !engine::Engine::Exists()) Log(msg, caller);
}

void LogHelper::Log(std::string_view msg, Caller caller) {
  WriteLine(engine::LogLevel::Info, "cyan", msg, caller);
}

void LogHelper::LogWarning(std::string_view warning, Caller caller) {
  WriteLine(engine::LogLevel::Warning, "yellow", warning, caller);
}

void LogHelper::LogError(std::string_view error, Caller caller) {
  if (!ErrorReportManager::Instance) return;
  ErrorReportManager::Instance->LogException(std::string(error));
  WriteLine(engine::LogLevel::Error, "red", error, caller);
}

void LogHelper::LogAnalytics(std::string_view msg, Caller caller) {
  const SdkConfiguration* settings = LogSettings();
  const bool wanted =
      settings && settings->AnalyticsConfiguration && settings->AnalyticsConfiguration->DebugAnalyticsEvents;
  if (wanted || !engine::Engine::Exists()) WriteLine(engine::LogLevel::Info, "green", msg, caller);
}

std::string LogHelper::CurrentClass(std::string_view signature) {
  // The marker holds a parenthesis itself, so it must go before the cut at the first one below.
  std::string name = WithoutTemplateArguments(engine::Replace(signature, "(anonymous namespace)::", ""));
  name = name.substr(0, name.find('('));
  // Drops the return type: "const int* moonmill::Shop::Find" leaves "moonmill::Shop::Find", whose
  // last part but one is "Shop". Without a separator, npos + 1 wraps to 0 and the whole name
  // stays.
  const auto scopes = engine::SplitNonEmpty(name.substr(name.find_last_of(" *&") + 1), ":");
  // Namespaces are in lower case and classes are not.
  const bool inClass = scopes.size() > 1 && std::isupper(scopes[scopes.size() - 2][0]);
  return inClass ? scopes[scopes.size() - 2] : "{NoClass}";
}

}  // namespace moonmill
