/*
 * Forwards cloud code to one back-end service, created on first use, and holds the loading step
 * open until that service reports. `StartLoading` gives `FinishedLoading` to
 * `ListenBackendAvailable`, which keeps it in `_loadingCallback`, and `BackendFinishedLoading`
 * later calls it with the service's answer. Web requests bypass the service and run as a routine
 * started on this object.
 */
#include "data/backend/BackendManager.h"

#include "core/helpers/LogHelper.h"
#include "data/backend/FirebaseBackendService.h"
#include "data/backend/WebRequest.h"

namespace moonmill {

void BackendManager::StartLoading() {
  LogHelper::LogSdk("Starting Backend...");
  // `FirebaseBackendService` answers false here, so with it the loading step waits for the
  // dependency check.
  if (IsBackendAvailable()) return FinishedLoading(true);
  ListenBackendAvailable({this, &BackendManager::FinishedLoading});
}

bool BackendManager::IsBackendAvailable() { return Service().IsBackendAvailable(); }

void BackendManager::ListenBackendAvailable(engine::Callback<bool> callback) {
  LogHelper::LogSdk("Listening for when the backend is available...");
  // Stored before the service is asked, so that an answer given at once already finds it.
  _loadingCallback = std::move(callback);
  Service().ListenBackendAvailable({this, &BackendManager::BackendFinishedLoading});
}

void BackendManager::ExecuteCloudCode(const std::string& method, const TextMap& data,
                                      engine::Callback<ValueMap> successCallback,
                                      engine::Callback<> failureCallback) {
  Service().ExecuteCloudCode(method, data, std::move(successCallback), std::move(failureCallback));
}

void BackendManager::ExecuteCloudCode(const std::string& method, const ValueMap& data,
                                      engine::Callback<ValueMap> successCallback,
                                      engine::Callback<> failureCallback) {
  Service().ExecuteCloudCode(method, data, std::move(successCallback), std::move(failureCallback));
}

void BackendManager::ExecuteWebRequest(const std::string& method, const TextMap& data,
                                       engine::Callback<ValueMap> successCallback,
                                       engine::Callback<> failureCallback) {
  // The map becomes JSON text, which selects the overload below, so both forms share one routine.
  ExecuteWebRequest(method, engine::ToJson(data), std::move(successCallback), std::move(failureCallback));
}

void BackendManager::ExecuteWebRequest(const std::string& method, const std::string& body,
                                       engine::Callback<ValueMap> successCallback,
                                       engine::Callback<> failureCallback) {
  StartRoutine(RunWebRequest(method, body, std::move(successCallback), std::move(failureCallback)));
}

IBackendService& BackendManager::Service() {
  // The concrete service is named in this one place; the rest of the class works through
  // `IBackendService`.
  if (!_service) _service = std::make_unique<FirebaseBackendService>();
  return *_service;
}

// An unavailable back end is not logged here, but its false is still passed on to the waiting
// callback.
void BackendManager::BackendFinishedLoading(bool available) {
  if (available) LogHelper::LogSdk("Backend Finished Loading");
  // Empties the slot before the call, so that a callback which listens again does not have its new
  // entry wiped afterwards.
  std::exchange(_loadingCallback, {})(available);
}

}  // namespace moonmill
