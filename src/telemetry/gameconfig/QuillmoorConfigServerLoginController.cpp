/*
 * Obtains a client id and then the server's data version, and passes both to the login callback.
 * The id is requested once and kept in the preferences, so later logins start at the version
 * request. Both requests go through `Request`, which applies the timeout and sends any failure to
 * the error callback, ending the chain there.
 */
#include "telemetry/gameconfig/QuillmoorConfigServerLoginController.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/text/Strings.h"
#include "telemetry/gameconfig/WebRequestHelper.h"

namespace moonmill {

void QuillmoorConfigServerLoginController::Initialize(const QuillmoorConfigServerSettings& settings,
                                                      engine::Callback<std::string, std::string> onLogin,
                                                      engine::Callback<int, std::string> onError) {
  // The settings and callbacks have to be in place before the first request, because `Request`
  // takes its timeout from here and the answers use the callbacks. The settings are copied, so
  // later edits by the owner do not affect a login under way.
  _settings = settings;
  _onLogin = std::move(onLogin);
  _onError = std::move(onError);
  ClientId = engine::Preferences::GetString(ClientIdKey);
  // A stored id skips the "/clientId" request altogether.
  if (!ClientId.empty()) return RequestDataVersion();

  const auto keep = [this](const std::string& id) {
    ClientId = id;
    // Stored before the version request, so the id is kept even if that request fails.
    engine::Preferences::SetString(ClientIdKey, id);
    RequestDataVersion();
  };
  Request(services::HttpRequest::PostForm(settings.GetServerUrl() + "/clientId",
                                          {{"appId", settings.SelectedServerAppId}}),
          {this, keep});
}

// The next `Initialize` finds no id and requests a new one. A login already running keeps the id
// it holds in `ClientId`.
void QuillmoorConfigServerLoginController::ClearUserCache() { engine::Preferences::Delete(ClientIdKey); }

// Serves two requests: the version query here and the loader's download, which appends the client
// id itself. That is why it needs no instance and takes the settings as a parameter.
std::string QuillmoorConfigServerLoginController::ConfigUrl(const QuillmoorConfigServerSettings& settings,
                                                            const std::string& dataVersion) {
  return settings.GetServerUrl() + "/config?coordinate.appId=" + settings.SelectedServerAppId +
         "&protocolVersion=2.0&coordinate.appVersion=" + engine::Engine::Options().Version +
         "&coordinate.dataVersion=" + engine::PercentEncode(dataVersion);
}

void QuillmoorConfigServerLoginController::RequestDataVersion() {
  // The whole response body is taken as the version, and the loader compares it exactly with its
  // cached one.
  const auto finish = [this](const std::string& version) {
    DataVersion = version;
    _onLogin(ClientId, DataVersion);
  };
  Request(services::HttpRequest::Get(ConfigUrl(_settings, "0.0.0")), {this, finish});
}

void QuillmoorConfigServerLoginController::Request(services::HttpRequest request,
                                                   engine::Callback<std::string> onBody) {
  // Replaces any timeout the request came with, so both login steps wait equally long.
  request.TimeoutSeconds = _settings.RequestTimeout;
  const auto answered = [this, onBody](const services::HttpResponse& response) {
    // Returning here keeps `onBody` from seeing a failed response, so each answer leads to one of
    // the two callbacks.
    if (const auto failure = WebRequestHelper::Failure(response)) return _onError(response.Status, *failure);
    onBody(response.Body);
  };
  WebRequestHelper::Send(request, {this, answered});
}

}  // namespace moonmill
