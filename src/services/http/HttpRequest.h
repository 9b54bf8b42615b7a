#pragma once

#include <string>
#include <utility>
#include <vector>

namespace services {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod Method = HttpMethod::Get;
  std::string Url;
  HttpFields Headers;
  std::string Body;
  // 0 waits for ever.
  double TimeoutSeconds = 30;
  // The hexadecimal DER text of an RSA public key (modulus and exponent). When set, the address must be
  // https and the server must hold this key, on top of the ordinary verification.
  std::string PinnedPublicKey;
  // A PEM file to trust in place of the system's authorities.
  std::string AuthorityFile;

  static HttpRequest Get(std::string url, const HttpFields& query = {});
  static HttpRequest PostForm(std::string url, const HttpFields& form);
};

struct HttpResponse {
  // Why no whole answer arrived; empty when one did, whatever its status.
  std::string NetworkError;
  int Status = 0;
  std::string Body;

  bool Ok() const { return NetworkError.empty() && Status >= 200 && Status < 300; }
};

}  // namespace services
