/*
 * Sends requests through HttpClient, mostly to a server on this machine, and checks what arrives
 * and how failures are told apart. Send runs the engine until the reply is done, so the tests work
 * with finished responses. EchoName returns the method and the decoded name, which shows in the
 * body whether the value was encoded properly.
 */
#include "services/http/HttpClient.h"

#include <future>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace services {
namespace {

class HttpClientTest : public support::EngineTest {
 public:
  HttpResponse Send(const HttpRequest& request) {
    const auto reply = engine::SystemOf<HttpClient>().Send(request);
    EXPECT_TRUE(support::RunUntilNetworkAnswers(*this, [&] { return reply.Done(); }));
    return reply.Result();
  }
};

void EchoName(const httplib::Request& request, httplib::Response& response) {
  response.status = request.path == "/missing" ? 404 : 200;
  response.set_content(request.method + " " + request.get_param_value("name"), "text/plain");
}

TEST_F(HttpClientTest, SendsQueriesAndFormsAndReportsTheStatus) {
  const support::LoopbackServer server(EchoName);
  // The value holds the characters that separate a query, so it arrives whole only if they are
  // escaped.
  EXPECT_EQ(Send(HttpRequest::Get(server.Url(), {{"name", "a&b=c d"}})).Body, "GET a&b=c d");
  // In a form, a bare + would be read as a space and a bare % as the start of an escape.
  EXPECT_EQ(Send(HttpRequest::PostForm(server.Url(), {{"x", "1"}, {"name", "é+%"}})).Body, "POST é+%");
  const HttpResponse missing = Send(HttpRequest::Get(server.Url() + "/missing"));
  EXPECT_EQ(missing.Status, 404);
  // A 404 is still an answer: it leaves NetworkError empty and makes only Ok() false.
  EXPECT_EQ(missing.NetworkError, "");
  EXPECT_FALSE(missing.Ok());
}

TEST_F(HttpClientTest, GivesUpOnASilentServer) {
  std::promise<void> release;
  const support::LoopbackServer server(
      [released = release.get_future().share()](auto&, auto&) { released.wait(); });
  HttpRequest request = HttpRequest::Get(server.Url());
  request.TimeoutSeconds = 0.05;
  EXPECT_NE(Send(request).NetworkError, "");
  // Lets the waiting handler return before the server is destroyed at the end of the scope.
  release.set_value();
}

TEST_F(HttpClientTest, RefusesLocalFilesAndInjectedHeaders) {
  EXPECT_NE(Send(HttpRequest::Get("file:///etc/hostname")).NetworkError, "");
  const support::LoopbackServer server(EchoName);
  HttpRequest request = HttpRequest::Get(server.Url());
  // Sent as it stands, the line break would end this header and begin a second one, Cookie.
  request.Headers = {{"app_name", "a\r\nCookie: b"}};
  EXPECT_NE(Send(request).NetworkError, "");
}

TEST_F(HttpClientTest, APinnedRequestNeedsTheKeyAndATrustedCertificate) {
  const support::TestCertificate right;
  const support::TestCertificate other;
  const support::LoopbackServer secure(EchoName, &right);
  const support::LoopbackServer plain(EchoName);
  // The first call below is accepted, and each later one changes a single thing: another key, a
  // text that is no key, another authority, or a server without TLS. Each refusal therefore has
  // one cause.
  const auto accepted = [&](const std::string& url, const std::string& key, const std::string& authority) {
    return Send({.Url = url, .PinnedPublicKey = key, .AuthorityFile = authority}).Ok();
  };
  ASSERT_EQ(right.PublicKeyText().size(), 540u);
  EXPECT_TRUE(accepted(secure.Url(), right.PublicKeyText(), right.PemFile()));
  EXPECT_FALSE(accepted(secure.Url(), other.PublicKeyText(), right.PemFile()));
  EXPECT_FALSE(accepted(secure.Url(), "not a key", right.PemFile()));
  EXPECT_FALSE(accepted(secure.Url(), right.PublicKeyText(), other.PemFile()));
  EXPECT_FALSE(accepted(plain.Url(), right.PublicKeyText(), right.PemFile()));
}

}  // namespace
}  // namespace services
