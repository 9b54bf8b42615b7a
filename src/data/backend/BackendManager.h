#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/backend/IBackendService.h"

namespace moonmill {

// The game's way to its cloud side. As a loading step it waits until the cloud's client is usable.
class BackendManager : public LoadableSingleton<BackendManager> {
 public:
  // True while the game runs without the server's clock.
  bool IsOffline = false;

  void StartLoading() override;

  bool IsBackendAvailable();
  void ListenBackendAvailable(engine::Callback<bool> callback);

  void ExecuteCloudCode(const std::string& method, const TextMap& data,
                        engine::Callback<ValueMap> successCallback, engine::Callback<> failureCallback);
  void ExecuteCloudCode(const std::string& method, const ValueMap& data,
                        engine::Callback<ValueMap> successCallback, engine::Callback<> failureCallback);

  // Posts JSON to the web endpoint, whose server must hold the pinned key.
  void ExecuteWebRequest(const std::string& method, const TextMap& data,
                         engine::Callback<ValueMap> successCallback, engine::Callback<> failureCallback);
  void ExecuteWebRequest(const std::string& method, const std::string& body,
                         engine::Callback<ValueMap> successCallback, engine::Callback<> failureCallback);

 private:
  IBackendService& Service();
  void BackendFinishedLoading(bool available);

  std::unique_ptr<IBackendService> _service;
  engine::Callback<bool> _loadingCallback;
};

}  // namespace moonmill
