/*
 * Sends one line both to the error reporter, when its manager exists, and to the local SDK log,
 * and uses that to record cloud calls that were canceled or failed.
 */
#include "data/errors/CloudLog.h"

#include "data/errors/ErrorReportManager.h"
#include "engine/text/Strings.h"

namespace moonmill {

void LogCloudLine(const std::string& line, LogHelper::Caller caller) {
  if (const auto reports = ErrorReportManager::Instance) reports->Log(line);
  LogHelper::LogSdk(line, caller);
}

void LogCloudFailure(const services::CallOutcome& outcome, const std::string& canceled,
                     std::string_view faulted, LogHelper::Caller caller) {
  if (outcome.Canceled()) LogCloudLine(canceled, caller);
  if (outcome.Faulted()) LogCloudLine(engine::Format(faulted, outcome.Error), caller);
}

}  // namespace moonmill
