/*
 * Forwards log lines, exceptions and the player's id to a report service that is created on first
 * use. Loading initialises that service, and its callback then hooks the engine's log, supplies
 * the player's id and ends the loading step. The free functions at the end write to the local log
 * first and then to the manager they are given.
 */
#include "data/errors/ErrorReportManager.h"

#include "core/helpers/LogHelper.h"
#include "data/errors/FirebaseErrorReportService.h"
#include "data/player/PlayerManager.h"
#include "engine/platform/Desktop.h"

namespace moonmill {

void ErrorReportManager::StartLoading() {
  LogHelper::LogSdk("Initializing Error Report...");
  Service().Init({this, &ErrorReportManager::OnServiceReady});
}

void ErrorReportManager::Log(const std::string& text) { Service().Log(text); }

void ErrorReportManager::LogException(const services::ReportedException& exception) {
  Service().LogException(exception);
}

void ErrorReportManager::LogException(const std::string& exceptionMessage) {
  LogException(services::ReportedException{exceptionMessage, engine::CurrentStackTrace()});
}

IErrorReportService& ErrorReportManager::Service() {
  // Creating the service on demand lets the logging methods be called before StartLoading without
  // meeting a null pointer.
  if (!_service) _service = std::make_unique<FirebaseErrorReportService>();
  return *_service;
}

void ErrorReportManager::OnServiceReady() {
  engine::OnLog.Add(this, &ErrorReportManager::ReportCaughtException);
  // The id may be set before or after the service is ready. If it is already there it goes out at
  // once, otherwise the event delivers it later.
  if (PlayerManager::Instance && !PlayerManager::Instance->GetPlayerId().empty()) {
    SetPlayerId();
  } else {
    PlayerManager::OnPlayerIdSet.Add(this, &ErrorReportManager::SetPlayerId);
  }
  FinishedLoading(true);
}

void ErrorReportManager::SetPlayerId() {
  Service().SetUserId(PlayerManager::Instance->GetPlayerId());
  // The subscription is meant for one delivery, so it ends here.
  PlayerManager::OnPlayerIdSet.Remove(this, &ErrorReportManager::SetPlayerId);
}

// What the engine catches would have been a crash, and passes no logger of ours.
void ErrorReportManager::ReportCaughtException(engine::LogLevel level, const std::string& line) {
  // Only the Exception level goes on, so ordinary errors in the engine's log do not become
  // exception reports.
  if (level == engine::LogLevel::Exception) LogException(line);
}

void ErrorReportManagerExtension::LogError(engine::Ref<ErrorReportManager> manager, const std::string& msg) {
  if (!manager) return engine::LogError("Unable to log error msg. Null Error report manager instance.");
  LogHelper::LogError(msg);
  manager->Log(msg);
}

void ErrorReportManagerExtension::LogWarning(engine::Ref<ErrorReportManager> manager,
                                             const std::string& msg) {
  if (!manager) return engine::LogError("Unable to log warning msg. Null Error report manager instance.");
  LogHelper::LogWarning(msg);
  manager->Log(msg);
}

void ErrorReportManagerExtension::Log(engine::Ref<ErrorReportManager> manager, const std::string& msg) {
  if (!manager) return engine::LogError("Unable to log msg. Null Error report manager instance.");
  LogHelper::Log(msg);
  manager->Log(msg);
}

}  // namespace moonmill
