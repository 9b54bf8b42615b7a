#pragma once

#include "engine/Kernel.h"
#include "services/http/HttpRequest.h"

namespace moonmill {

// Sends web requests from an object of its own, which exists only while one is under way.
class WebRequestHelper : public engine::Component {
 public:
  static void Send(const services::HttpRequest& request, engine::Callback<services::HttpResponse> onComplete);
  // What went wrong, or nothing for a success.
  static std::optional<std::string> Failure(const services::HttpResponse& response,
                                            const std::string& detail = {});

 private:
  engine::Routine SendRequest(services::HttpRequest request,
                              engine::Callback<services::HttpResponse> onComplete);

  static inline engine::Ref<WebRequestHelper> _instance;
  int _running = 0;
};

}  // namespace moonmill
