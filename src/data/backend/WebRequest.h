#pragma once

#include "data/backend/IBackendService.h"

namespace moonmill {

// The body of the web endpoint's reply.
struct AWSLambdaResponse {
  int statusCode = 0;
  ValueMap data;
  std::string errorMessage;

  void Fields(engine::Archive& archive);
};

// Posts to the endpoint of the back-end settings, and calls exactly one of the callbacks.
engine::Routine RunWebRequest(std::string method, std::string body,
                              engine::Callback<ValueMap> successCallback, engine::Callback<> failureCallback);

}  // namespace moonmill
