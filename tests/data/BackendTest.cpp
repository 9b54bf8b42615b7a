/*
 * These tests boot the game and check how it talks to its backend and reports errors. Web requests
 * go to a local server that echoes what it receives, with the certificate and pinned key changed
 * between calls. Another test makes the cloud client unusable and reads the notice on the loading
 * screen. The remaining ones cause an error and read the report written below the test's data
 * folder.
 */
#include "core/configuration/SdkManager.h"
#include "core/helpers/LogHelper.h"
#include "data/BootTest.h"
#include "data/backend/BackendManager.h"
#include "data/errors/ErrorReportManager.h"
#include "data/loading/LoadingFailureNotice.h"
#include "data/settings/BackendConfiguration.h"
#include "engine/text/Strings.h"
#include "support/LoopbackServer.h"

namespace moonmill {
namespace {

class BackendTest : public BootTest {
 public:
  // The reply's data as JSON, or "failed".
  std::string WebRequest(const std::string& method) {
    // Empty means that no answer has come yet; either callback fills it and ends the wait.
    std::string outcome;
    BackendManager::Instance->ExecuteWebRequest(
        method, TextMap{{"moon", "full"}},
        {&Listener, [&](const ValueMap& data) { outcome = engine::ToJson(data); }},
        {&Listener, [&] { outcome = "failed"; }});
    support::RunUntilNetworkAnswers(*this, [&] { return !outcome.empty(); });
    return outcome;
  }
};

void AnswerAsEndpoint(const httplib::Request& request, httplib::Response& response) {
  engine::Value reply;
  // The status that decides lies in the JSON body, and only /create gives 201. The data is filed
  // under the app_name header, so one comparison covers both header and body. /garble answers with
  // text that is not JSON.
  reply["statusCode"] = request.path == "/create" ? 201 : 200;
  reply["errorMessage"] = "nothing made";
  reply["data"][request.get_header_value("app_name")] = engine::ParseJson(request.body);
  response.set_content(request.path == "/garble" ? "<html>" : engine::WriteJson(reply), "application/json");
}

TEST_F(BackendTest, AWebRequestSucceedsOnlyWith201FromThePinnedServer) {
  Boot();
  // The server is given a pointer to the certificate, so the certificate is declared first and
  // destroyed last.
  const support::TestCertificate certificate;
  const support::LoopbackServer server(AnswerAsEndpoint, &certificate);
  // This refers to the live configuration. Later changes to it apply to the next request without
  // another boot.
  auto& endpoint =
      SdkManager::Instance->Configuration->BackendConfiguration->AwsBackendConfiguration.emplace();
  endpoint.AppName = "mill";
  endpoint.EndpointURL = server.Url();
  endpoint.Certificate = {certificate.PublicKeyText(), certificate.PemFile()};
  EXPECT_EQ(WebRequest("create"), R"({"mill":{"moon":"full"}})");

  // A well-formed answer with 200 still counts as a failure, and its errorMessage goes into the
  // log.
  ExpectError("WebRequestError::statusCode: 200, message: nothing made");
  EXPECT_EQ(WebRequest("look"), "failed");
  ExpectError("while deserializing Json");
  EXPECT_EQ(WebRequest("garble"), "failed");
  ExpectError("public key does not match pinned public key");
  // The key comes from another new certificate while the PEM file stays the server's own, so it is
  // the pin that fails.
  endpoint.Certificate.PublicKey = support::TestCertificate().PublicKeyText();
  EXPECT_EQ(WebRequest("create"), "failed");
  ExpectError("WebRequestError::No server key is pinned");
  // With no key pinned the request fails; it does not fall back to accepting whichever server
  // answers.
  endpoint.Certificate.PublicKey.clear();
  EXPECT_EQ(WebRequest("create"), "failed");
}

TEST_F(BackendTest, AnUnusableCloudClientStopsTheLoadAndTheScreenNamesTheStep) {
  // The client is disposed before any frame runs, so the startup meets it in that state. The scene
  // must then stay at Boot.
  Cloud().Dispose();
  ExpectError("Could not resolve all Firebase dependencies: UnavailableOther");
  Log.Allow("BackendManager");
  RunSeconds(1);
  const auto notice = engine::Scenes::FindFirst<LoadingFailureNotice>();
  EXPECT_EQ(engine::Scenes::Active(), "Boot");
  EXPECT_TRUE(notice->Notice->ActiveInHierarchy());
  EXPECT_TRUE(engine::Contains(notice->Label->Text(), "BackendManager"));
}

TEST_F(BackendTest, AnErrorIsReportedWithTheFirstPlayerIdAndTheLinesBeforeIt) {
  ExpectWarning("the sails creak");
  Boot();
  const std::string playerId = Store().GetPlayerId();
  // The id was read after the boot; changing it in the store now must not change the one in the
  // report.
  Store().SetPlayerId("someone else");
  ErrorReportManagerExtension::LogWarning(ErrorReportManager::Instance, "the sails creak");
  ExpectError("the sails fell off");
  LogHelper::LogError("the sails fell off");

  // No frame runs after LogError, so the report must already be on disk when the call returns.
  const auto file = *std::filesystem::directory_iterator(DataFolder.Path() / "cloud/crash-reports");
  const engine::Value report = engine::ParseJson(engine::ReadFile(file).Bytes);
  EXPECT_EQ(report.Get("Message").AsText(), "the sails fell off");
  EXPECT_EQ(report.Get("UserId").AsText(), playerId);
  // The last line kept is the warning logged just before, not the error itself.
  EXPECT_EQ(report.Get("Log").Items().back().AsText(), "the sails creak");
  EXPECT_FALSE(report.Get("StackTrace").Items().empty());
}

TEST_F(BackendTest, AnExceptionThatTheEngineCatchesIsReported) {
  Boot();
  ExpectError("the millstone cracked");
  // The exception is thrown from a posted callback while the engine runs it, so no test code
  // catches or logs it. The report has to come from the engine's own handling.
  engine::Post({&Listener, [] { throw std::runtime_error("the millstone cracked"); }});
  RunFrames(2);

  const auto file = *std::filesystem::directory_iterator(DataFolder.Path() / "cloud/crash-reports");
  EXPECT_TRUE(engine::Contains(engine::ReadFile(file).Bytes, "the millstone cracked"));
}

}  // namespace
}  // namespace moonmill
