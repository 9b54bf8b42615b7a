/*
 * Hands each call to the crash reporter once Init has set a flag. Init runs its callback before it
 * returns.
 */
#include "data/errors/FirebaseErrorReportService.h"

#include "core/helpers/LogHelper.h"
#include "engine/scene/System.h"

namespace moonmill {

void FirebaseErrorReportService::Init(engine::Callback<> callback) {
  // Must be set before the callback runs, because the callback may send the player's id at once
  // and SetUserId ignores it while the flag is false.
  _initilized = true;
  callback();
}

void FirebaseErrorReportService::Log(const std::string& text) {
  if (_initilized) engine::Use<services::CrashReporter>().Log(text);
}

void FirebaseErrorReportService::LogException(const services::ReportedException& exception) {
  if (_initilized) engine::Use<services::CrashReporter>().LogException(exception);
}

void FirebaseErrorReportService::SetUserId(const std::string& id) {
  if (!_initilized) return;
  engine::Use<services::CrashReporter>().SetUserId(id);
  LogHelper::LogSdk("Crashlytics user set.");
}

}  // namespace moonmill
