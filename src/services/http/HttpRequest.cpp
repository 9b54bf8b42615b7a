/*
 * Builds requests whose field names and values are percent-encoded and joined with "&", in the
 * address for a Get and in the body for a form post.
 */
#include "services/http/HttpRequest.h"

#include "engine/text/Strings.h"

namespace services {
namespace {

std::string EncodeFields(const HttpFields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) {
    pairs.push_back(engine::PercentEncode(name) + "=" + engine::PercentEncode(value));
  }
  return engine::Join(pairs, "&");
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, const HttpFields& query) {
  HttpRequest request;
  request.Url = std::move(url);
  // An address that already has a query is extended: "a?x=1" with the field y=2 becomes
  // "a?x=1&y=2", while a plain "a" becomes "a?y=2".
  if (!query.empty()) request.Url += (engine::Contains(request.Url, "?") ? "&" : "?") + EncodeFields(query);
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
  HttpRequest request;
  request.Method = HttpMethod::Post;
  request.Url = std::move(url);
  request.Headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.Body = EncodeFields(form);
  return request;
}

}  // namespace services
