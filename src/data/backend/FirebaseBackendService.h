#pragma once

#include "data/backend/IBackendService.h"

namespace moonmill {

// Runs cloud functions. Only a map of free values can be sent: the two other forms always fail.
class FirebaseBackendService : public IBackendService {
 public:
  bool IsBackendAvailable() const override { return false; }
  void ListenBackendAvailable(engine::Callback<bool> callback) override;

  // A reply that is no object arrives as its text, under "value".
  void ExecuteCloudCode(const std::string& method, const ValueMap& data,
                        engine::Callback<ValueMap> successCallback,
                        engine::Callback<> failureCallback) override;
  void ExecuteCloudCode(const std::string& method, const TextMap& data,
                        engine::Callback<ValueMap> successCallback,
                        engine::Callback<> failureCallback) override;
  void ExecuteCloudCode(const std::string& method, const std::string& data,
                        engine::Callback<ValueMap> successCallback, engine::Callback<> failureCallback);
};

}  // namespace moonmill
