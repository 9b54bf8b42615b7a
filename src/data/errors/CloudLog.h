#pragma once

#include <string_view>

#include "services/cloud/CloudResult.h"

namespace moonmill {

// Writes an SDK debug line that also goes into the crash reporter's log.
void LogCloudLine(const std::string& line);

// Writes `canceled` or `faulted` that way when the call did not complete. "{0}" in `faulted` is the error.
void LogCloudFailure(const services::CallOutcome& outcome, const std::string& canceled,
                     std::string_view faulted);

}  // namespace moonmill
