/*
 * The interface through which ErrorReportManager reaches a crash reporting backend, where Init
 * takes a callback that tells the caller the service is ready.
 */
#pragma once

#include "engine/base/Callback.h"
#include "services/cloud/CrashReporter.h"

namespace moonmill {

class IErrorReportService {
 public:
  virtual ~IErrorReportService() = default;

  virtual void Init(engine::Callback<> callback) = 0;
  virtual void Log(const std::string& text) = 0;
  virtual void LogException(const services::ReportedException& exception) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace moonmill
