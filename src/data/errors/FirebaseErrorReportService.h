#pragma once

#include "data/errors/IErrorReportService.h"

namespace moonmill {

// Passes everything on to the crash reporter, and drops what comes before `Init`.
class FirebaseErrorReportService : public IErrorReportService {
 public:
  void Init(engine::Callback<> callback) override;
  void Log(const std::string& text) override;
  void LogException(const services::ReportedException& exception) override;
  void SetUserId(const std::string& id) override;

 private:
  bool _initilized = false;
};

}  // namespace moonmill
