#pragma once

#include "services/http/HttpRequest.h"
#include "telemetry/gameconfig/ConfigSettings.h"

namespace moonmill {

// Gets this installation's client id, once, and the server's current data version.
class QuillmoorConfigServerLoginController : public engine::Owner {
 public:
  static constexpr const char* ClientIdKey = "QUILLMOOR_CACHED_CLIENT_ID";

  std::string ClientId;
  std::string DataVersion;

  // `onLogin` gets the client id and the data version; `onError` the status code and a message.
  void Initialize(const QuillmoorConfigServerSettings& settings,
                  engine::Callback<std::string, std::string> onLogin,
                  engine::Callback<int, std::string> onError);
  static void ClearUserCache();

  static std::string ConfigUrl(const QuillmoorConfigServerSettings& settings, const std::string& dataVersion);

 private:
  void RequestDataVersion();
  void Request(services::HttpRequest request, engine::Callback<std::string> onBody);

  QuillmoorConfigServerSettings _settings;
  engine::Callback<std::string, std::string> _onLogin;
  engine::Callback<int, std::string> _onError;
};

}  // namespace moonmill
