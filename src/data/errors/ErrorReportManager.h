#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/errors/IErrorReportService.h"

namespace moonmill {

// The game's channel to the crash reporter. Reports carry the player's id as soon as it is known.
class ErrorReportManager : public LoadableSingleton<ErrorReportManager> {
 public:
  void StartLoading() override;

  void Log(const std::string& text);
  void LogException(const services::ReportedException& exception);
  // Reports the message with the caller's stack trace.
  void LogException(const std::string& exceptionMessage);

 private:
  IErrorReportService& Service();
  void OnServiceReady();
  void SetPlayerId();
  void ReportCaughtException(engine::LogLevel level, const std::string& line);

  std::unique_ptr<IErrorReportService> _service;
};

// Each writes the local log and the crash reporter's, and copes with there being no manager.
namespace ErrorReportManagerExtension {
void LogError(engine::Ref<ErrorReportManager> manager, const std::string& msg);
void LogWarning(engine::Ref<ErrorReportManager> manager, const std::string& msg);
void Log(engine::Ref<ErrorReportManager> manager, const std::string& msg);
}  // namespace ErrorReportManagerExtension

}  // namespace moonmill
