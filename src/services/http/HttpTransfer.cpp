/*
 * Drives one curl transfer without blocking. The constructor configures an easy handle and adds it
 * to a multi handle of its own, and each Poll then moves it on as far as it can go at that moment.
 * Setup, transfer and curl errors all end up in the response's NetworkError, which also serves as
 * the mark that there is nothing left to run.
 */
#include "services/http/HttpTransfer.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace services {
namespace {

constexpr size_t LargestBody = 16 << 20;

// curl takes a return value other than the number of bytes it offered as a write error and ends
// the transfer. A body that would grow past 16 MiB (16,777,216 bytes) therefore comes out of Poll
// as a network error.
size_t CollectBody(char* bytes, size_t /*one*/, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > LargestBody) return 0;
  body.append(bytes, count);
  return count;
}

// curl pins the hash of the key together with its algorithm, where our settings hold the bare key.
std::optional<std::string> PinForKey(const std::string& hexadecimalKey) {
  // Two digits make one byte. Text that is not hexadecimal, or is no RSA key once decoded, gives
  // no pin, and Configure then refuses the request.
  std::vector<unsigned char> bare(hexadecimalKey.size() / 2);
  if (!OPENSSL_hexstr2buf_ex(bare.data(), bare.size(), nullptr, hexadecimalKey.c_str(), '\0')) return {};
  // d2i_PublicKey moves the pointer it is given, so it gets a copy and not the buffer's own.
  const unsigned char* reading = bare.data();
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      d2i_PublicKey(EVP_PKEY_RSA, nullptr, &reading, std::ssize(bare)), EVP_PKEY_free);
  // With no buffer, i2d_PUBKEY only tells the size; the second call below writes the bytes and
  // moves its pointer past them.
  const int size = key ? i2d_PUBKEY(key.get(), nullptr) : 0;
  if (size <= 0) return {};

  std::vector<unsigned char> described(static_cast<size_t>(size));
  unsigned char* writing = described.data();
  i2d_PUBKEY(key.get(), &writing);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
  SHA256(described.data(), described.size(), hash.data());
  // 32 bytes of hash become 44 characters and a closing zero, which fit in these 64. Only the 44
  // that are counted go into the pin.
  std::array<unsigned char, 2 * SHA256_DIGEST_LENGTH> base64{};
  const int length = EVP_EncodeBlock(base64.data(), hash.data(), SHA256_DIGEST_LENGTH);
  return "sha256//" + std::string(base64.begin(), base64.begin() + length);
}

}  // namespace

struct HttpTransfer::Handles {
  CURL* Easy = curl_easy_init();
  CURLM* Multi = curl_multi_init();
  curl_slist* Headers = nullptr;

  Handles() = default;
  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;
  // The easy handle has to leave the multi handle before either is cleaned up. The header list
  // goes last, because curl does not copy it and the easy handle points to it until then.
  ~Handles() {
    curl_multi_remove_handle(Multi, Easy);
    curl_easy_cleanup(Easy);
    curl_multi_cleanup(Multi);
    curl_slist_free_all(Headers);
  }
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : _curl(std::make_unique<Handles>()) {
  Configure(request);
  // A request that Configure refused is never started; the first Poll returns its error.
  if (_response.NetworkError.empty() && curl_multi_add_handle(_curl->Multi, _curl->Easy) != CURLM_OK) {
    _response.NetworkError = "The transfer could not be started";
  }
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Configure(const HttpRequest& request) {
  CURL* const easy = _curl->Easy;
  const bool pinned = !request.PinnedPublicKey.empty();
  curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
  // The pin is compared during the TLS handshake, so a pinned request over plain http would go out
  // with no check of the key.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, pinned ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Rounding up keeps a tiny time-out from turning into 0, which means no limit to curl: 0.0004
  // seconds becomes 1 ms.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.TimeoutSeconds * 1000)));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
  // curl keeps this address, so the transfer must stay where it was built. HttpClient's list never
  // moves its elements.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_response.Body);
  if (!request.AuthorityFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, request.AuthorityFile.c_str());
  if (pinned) {
    const std::optional<std::string> pin = PinForKey(request.PinnedPublicKey);
    if (!pin || curl_easy_setopt(easy, CURLOPT_PINNEDPUBLICKEY, pin->c_str()) != CURLE_OK) {
      _response.NetworkError = "The pinned public key cannot be used";
    }
  }
  if (request.Method == HttpMethod::Post) {
    // The size must be set before the body, since COPYPOSTFIELDS copies that many bytes at once.
    // Without it curl would stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.data());
  }
  for (const auto& [name, value] : request.Headers) {
    const std::string line = name + ": " + value;
    // A line break would let one field add further header lines, so the whole request is refused.
    if (line.find_first_of("\r\n") != line.npos) _response.NetworkError = "A header holds a line break";
    _curl->Headers = curl_slist_append(_curl->Headers, line.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _curl->Headers);
}

std::optional<HttpResponse> HttpTransfer::Poll() {
  if (!_response.NetworkError.empty()) return _response;
  int running = 0;
  if (const CURLMcode code = curl_multi_perform(_curl->Multi, &running); code != CURLM_OK) {
    _response.NetworkError = curl_multi_strerror(code);
    return _response;
  }
  // Nothing is returned while the transfer is still running, and the caller polls again later.
  if (running > 0) return {};

  int messagesLeft = 0;
  if (const CURLMsg* message = curl_multi_info_read(_curl->Multi, &messagesLeft)) {
    if (message->data.result != CURLE_OK) _response.NetworkError = curl_easy_strerror(message->data.result);
    // curl writes a long here, so it cannot fill the int directly. The status stays 0 if no
    // response line came.
    long status = 0;
    curl_easy_getinfo(_curl->Easy, CURLINFO_RESPONSE_CODE, &status);
    _response.Status = static_cast<int>(status);
  }
  return _response;
}

}  // namespace services
