#pragma once

#include <string_view>

#include "core/helpers/LogHelper.h"
#include "services/cloud/CloudResult.h"

namespace moonmill {

// Writes an SDK debug line that also goes into the crash reporter's log.
void LogCloudLine(const std::string& line, LogHelper::Caller caller = LogHelper::Caller::current());

// Writes `canceled` or `faulted` that way when the call did not complete. "{0}" in `faulted` is the error.
void LogCloudFailure(const services::CallOutcome& outcome, const std::string& canceled,
                     std::string_view faulted, LogHelper::Caller caller = LogHelper::Caller::current());

}  // namespace moonmill
