/*
 * Posts a body to the configured endpoint and reduces the outcome to data or nothing.
 * `RunWebRequest` awaits `PostToEndpoint`, hands the response to `DataOfWebResponse`, and picks
 * the callback by whether data came out. A failed connection, an unreadable body and a refusal by
 * the server all end as the same empty result, so the caller learns no reason.
 */
#include "data/backend/WebRequest.h"

#include "core/helpers/JsonHelper.h"
#include "core/helpers/LogHelper.h"
#include "data/settings/BackendConfiguration.h"
#include "engine/text/Strings.h"
#include "services/http/HttpClient.h"

namespace moonmill {
namespace {

engine::Reply<services::HttpResponse> PostToEndpoint(const std::string& method, const std::string& body) {
  const std::optional<AwstBackendConfiguration>& endpoint = BackendSettings().AwsBackendConfiguration;
  // Without an endpoint or a key nothing is sent. The refusal is shaped as a network error, so it
  // takes the same path as a failed request.
  if (!endpoint || endpoint->Certificate.PublicKey.empty()) {
    services::HttpResponse refusal;
    refusal.NetworkError = "No server key is pinned";
    return engine::Reply<services::HttpResponse>::Of(refusal);
  }
  // The slash is added here: an `EndpointURL` that ends in "/api" and the method "buy" give
  // "/api/buy".
  return engine::SystemOf<services::HttpClient>().Send(
      {.Method = services::HttpMethod::Post,
       .Url = endpoint->EndpointURL + "/" + method,
       .Headers = {{"Content-Type", "application/json"},
                   {"Accept", "application/json"},
                   {"app_name", endpoint->AppName}},
       .Body = body,
       .PinnedPublicKey = endpoint->Certificate.PublicKey,
       .AuthorityFile = endpoint->Certificate.AuthorityFile});
}

std::optional<ValueMap> DataOfWebResponse(const services::HttpResponse& response) {
  constexpr int created = 201;
  // Tested before the body is parsed, since a request that failed on the way has no reply to read.
  if (!response.NetworkError.empty()) {
    LogHelper::LogError(engine::Format("WebRequestError::{0}", response.NetworkError));
    return {};
  }
  const auto reply = JsonHelper::DesarializeObject<AWSLambdaResponse>(response.Body);
  if (!reply) return {};
  // This status comes from inside the JSON body, not from HTTP. Only 201 passes: a body with 200
  // is logged and fails, while 201 with an empty `data` still succeeds.
  if (reply->statusCode == created) return reply->data;
  LogHelper::LogError(engine::Format("WebRequestError::statusCode: {0}, message: {1}", reply->statusCode,
                                     reply->errorMessage));
  return {};
}

}  // namespace

void AWSLambdaResponse::Fields(engine::Archive& archive) {
  archive("statusCode", statusCode);
  archive("data", data);
  archive("errorMessage", errorMessage);
}

// Takes its texts and callbacks by value, because they must outlive the suspension at `co_await`.
engine::Routine RunWebRequest(std::string method, std::string body,
                              engine::Callback<ValueMap> successCallback,
                              engine::Callback<> failureCallback) {
  if (const std::optional<ValueMap> data = DataOfWebResponse(co_await PostToEndpoint(method, body))) {
    successCallback(*data);
  } else {
    failureCallback();
  }
}

}  // namespace moonmill
