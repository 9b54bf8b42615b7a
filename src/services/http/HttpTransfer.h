#pragma once

#include <memory>
#include <optional>

#include "services/http/HttpRequest.h"

namespace services {

// One request under way. It moves only when polled, never blocks, and is abandoned when destroyed.
class HttpTransfer {
 public:
  explicit HttpTransfer(const HttpRequest& request);
  ~HttpTransfer();

  // The response, once the transfer has ended.
  std::optional<HttpResponse> Poll();

 private:
  struct Handles;

  void Configure(const HttpRequest& request);

  std::unique_ptr<Handles> _curl;
  HttpResponse _response;
};

}  // namespace services
