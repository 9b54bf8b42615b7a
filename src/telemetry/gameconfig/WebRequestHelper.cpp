/*
 * Runs web requests as routines on one shared scene object, created by the first request and kept
 * across scene changes. A count of running routines decides when the object goes, and Failure
 * turns a finished response into text for the caller.
 */
#include "telemetry/gameconfig/WebRequestHelper.h"

#include "engine/scene/Scenes.h"
#include "services/http/HttpClient.h"

namespace moonmill {

void WebRequestHelper::Send(const services::HttpRequest& request,
                            engine::Callback<services::HttpResponse> onComplete) {
  if (!_instance) {
    _instance = engine::SceneObject::Create("WebRequestHelper")->Add<WebRequestHelper>();
    engine::Scenes::KeepAcrossScenes(_instance->Object());
  }
  _instance->StartRoutine(_instance->SendRequest(request, std::move(onComplete)));
}

engine::Routine WebRequestHelper::SendRequest(services::HttpRequest request,
                                              engine::Callback<services::HttpResponse> onComplete) {
  ++_running;
  // The callback runs while this request still counts, so the object is there until it returns.
  onComplete(co_await engine::SystemOf<services::HttpClient>().Send(request));
  // With two requests running, the first to finish takes the count from 2 to 1 and leaves; the
  // second reaches 0 and removes the object.
  if (--_running > 0) co_return;
  // Cleared before the object goes, so that the next Send makes a new one.
  _instance = nullptr;
  engine::Destroy(Object());
}

std::optional<std::string> WebRequestHelper::Failure(const services::HttpResponse& response,
                                                     const std::string& detail) {
  if (response.Ok()) return std::nullopt;
  const std::string status = "HTTP " + std::to_string(response.Status);
  // A network error is reported ahead of the status code, whatever that code is.
  if (!response.NetworkError.empty()) return "NetworkError: " + response.NetworkError + detail;
  if (response.Status >= 400) return "HttpError: " + status + detail;
  return "Download didn't succeed, but also didn't failed correctly: " + status;
}

}  // namespace moonmill
