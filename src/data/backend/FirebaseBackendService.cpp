/*
 * Checks whether the cloud client can be used and calls cloud functions by name. Both answers
 * arrive later through `Then`, bound to this object, and are turned into plain callbacks. The
 * `ValueMap` form of `ExecuteCloudCode` reaches the cloud, while the `TextMap` form is turned into
 * JSON and ends in the string form, which logs and fails.
 */
#include "data/backend/FirebaseBackendService.h"

#include "core/helpers/LogHelper.h"
#include "data/errors/CloudLog.h"
#include "engine/scene/System.h"
#include "engine/text/Strings.h"
#include "services/cloud/Cloud.h"

namespace moonmill {

void FirebaseBackendService::ListenBackendAvailable(engine::Callback<bool> callback) {
  engine::Use<services::Cloud>().CheckDependencies().Then(
      this, [callback](services::DependencyStatus status) {
        // Every status other than `Available` counts as unusable; the log keeps its name, since
        // the callback carries only a bool.
        const bool available = status == services::DependencyStatus::Available;
        if (!available) {
          LogHelper::LogError(
              engine::Format("Could not resolve all Firebase dependencies: {0}", engine::EnumName(status)));
        }
        callback(available);
      });
}

void FirebaseBackendService::ExecuteCloudCode(const std::string& method, const ValueMap& data,
                                              engine::Callback<ValueMap> successCallback,
                                              engine::Callback<> failureCallback) {
  // Captures by value: the reply can come after this call has returned, when references to its
  // parameters would dangle.
  const auto onReply = [=](const services::CloudResult<engine::Value>& reply) {
    // Cancellation has its own branch because it is logged without an error code; for the caller
    // it is the same failure as a fault.
    if (reply.Canceled()) {
      LogCloudLine(engine::Format("Firebase functions was canceled. Method: {0}.", method));
      failureCallback();
    } else if (reply.Faulted()) {
      LogCloudLine(engine::Format("Firebase functions error. Method: {0}. Error code {1}: {2}", method,
                                  engine::EnumName(reply.Code), reply.Error));
      failureCallback();
    } else if (reply.Answer.IsObject()) {
      successCallback(engine::FromValue<ValueMap>(reply.Answer));
    } else {
      // Wraps a bare reply in a map of one entry, since `successCallback` takes nothing but a
      // `ValueMap`.
      successCallback(ValueMap{{"value", reply.Answer.ToText()}});
    }
  };
  engine::Use<services::Cloud>().CallFunction(method, engine::ToValue(data)).Then(this, onReply);
}

void FirebaseBackendService::ExecuteCloudCode(const std::string& method, const TextMap& data,
                                              engine::Callback<ValueMap> successCallback,
                                              engine::Callback<> failureCallback) {
  // `ToJson` gives a string, so this picks the string overload and does not call itself again.
  ExecuteCloudCode(method, engine::ToJson(data), std::move(successCallback), std::move(failureCallback));
}

void FirebaseBackendService::ExecuteCloudCode(const std::string& /*method*/, const std::string& /*data*/,
                                              engine::Callback<ValueMap> /*successCallback*/,
                                              engine::Callback<> failureCallback) {
  LogHelper::LogSdk("Firebase backend service has no cloud code implementation");
  // Runs before the call returns, so a caller must be ready for failure at once.
  failureCallback();
}

}  // namespace moonmill
