#include "data/errors/CloudLog.h"

#include "core/helpers/LogHelper.h"
#include "data/errors/ErrorReportManager.h"
#include "engine/text/Strings.h"

namespace moonmill {

void LogCloudLine(const std::string& line) {
  if (const auto reports = ErrorReportManager::Instance) reports->Log(line);
  LogHelper::LogSdk(line);
}

void LogCloudFailure(const services::CallOutcome& outcome, const std::string& canceled,
                     std::string_view faulted) {
  if (outcome.Canceled()) LogCloudLine(canceled);
  if (outcome.Faulted()) LogCloudLine(engine::Format(faulted, outcome.Error));
}

}  // namespace moonmill
