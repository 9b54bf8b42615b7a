/*
 * Holds each request in a list from Send until its transfer ends. Run polls the whole list once in
 * each Completions phase, answering and dropping what has ended.
 */
#include "services/http/HttpClient.h"

namespace services {

engine::Reply<HttpResponse> HttpClient::Send(const HttpRequest& request) {
  return _exchanges.emplace_back(request).Answer;
}

void HttpClient::Run(engine::Phase phase) {
  if (phase != engine::Phase::Completions) return;
  _exchanges.remove_if([](Exchange& exchange) {
    std::optional<HttpResponse> response = exchange.Transfer.Poll();
    if (response) exchange.Answer.Send(std::move(*response));
    return response.has_value();
  });
}

}  // namespace services
