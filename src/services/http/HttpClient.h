#pragma once

#include <list>

#include "engine/scene/System.h"
#include "engine/time/Reply.h"
#include "services/http/HttpTransfer.h"

namespace services {

// Sends web requests without blocking a frame:
//   const HttpResponse response = co_await engine::SystemOf<HttpClient>().Send(HttpRequest::Get(url));
class HttpClient : public engine::System {
 public:
  // Always answers, at the latest when the request's time-out has passed on the machine's own clock.
  engine::Reply<HttpResponse> Send(const HttpRequest& request);

  void Run(engine::Phase phase) override;

 private:
  struct Exchange {
    explicit Exchange(const HttpRequest& request) : Transfer(request) {}

    HttpTransfer Transfer;
    engine::Reply<HttpResponse> Answer;
  };

  std::list<Exchange> _exchanges;
};

}  // namespace services
