/*
 * Runs a load as a chain of callbacks: log in, compare data versions, download if needed, then
 * cache and report. Each public load first stores a `_parser` that knows the caller's type, and
 * the untyped steps here depend on it being set. Those steps share that one parser, so an answer
 * is handed to the callback of the latest load. Failures lead to `FallBack`, which tries the cache
 * and then the built-in file.
 */
#include "telemetry/gameconfig/QuillmoorConfigServerDataLoader.h"

#include "engine/platform/Preferences.h"
#include "telemetry/gameconfig/WebRequestHelper.h"

namespace moonmill {

void QuillmoorConfigServerDataLoader::Fields(engine::Archive& archive) {
  ADataLoader::Fields(archive);
  archive("m_configServerSettings", ConfigServerSettings);
  archive("m_fileSettings", FileSettings);
}

bool QuillmoorConfigServerDataLoader::IsValid(std::vector<std::string>& errors) const {
  std::vector<std::string> details;
  errors.clear();
  // Both settings are checked even if the first fails, so one call names every invalid part.
  if (!ConfigServerSettings || !ConfigServerSettings->IsValid(details))
    errors.emplace_back("Invalid Config Server Settings");
  if (!FileSettings || !FileSettings->IsValid(details)) errors.emplace_back("Invalid File settings");
  return errors.empty();
}

// The two keys go together. If the version stayed behind without its text, a matching login would
// report the built-in file instead of downloading.
void QuillmoorConfigServerDataLoader::ClearConfigCache() {
  engine::Preferences::Delete(CachedConfigKey);
  engine::Preferences::Delete(CachedVersionKey);
  engine::Preferences::Flush();
}

void QuillmoorConfigServerDataLoader::Login() {
  // A login that fails still gives the caller a configuration if a local one can be read, besides
  // the logged error.
  const auto failed = [this](int code, const std::string& message) {
    GameConfigurationDebug::LogError("Login Error: " + std::to_string(code) + " :: " + message);
    FallBack();
  };
  _login.Initialize(*ConfigServerSettings, {this, &QuillmoorConfigServerDataLoader::OnLogin}, {this, failed});
}

void QuillmoorConfigServerDataLoader::OnLogin(const std::string& clientId, const std::string& dataVersion) {
  // If the stored version is "7" and the server also answers "7", the local copy is reported and
  // no download follows. The download still goes ahead when neither the cache nor the built-in
  // file can be read.
  if (engine::Preferences::GetString(CachedVersionKey) == dataVersion && ReportCachedOrBuiltIn()) return;
  const std::string url =
      QuillmoorConfigServerLoginController::ConfigUrl(*ConfigServerSettings, dataVersion) +
      "&coordinate.clientId=" + engine::PercentEncode(clientId);
  // The address and version are captured by value because the answer can arrive after this method
  // has returned.
  const auto answered = [this, url, dataVersion](const services::HttpResponse& response) {
    OnDownloaded(response, url, dataVersion);
  };
  WebRequestHelper::Send({.Url = url, .TimeoutSeconds = 0}, {this, answered});
}

// The body is read before it is cached, so that a bad answer never replaces a good cache.
void QuillmoorConfigServerDataLoader::OnDownloaded(const services::HttpResponse& response,
                                                   const std::string& url, const std::string& dataVersion) {
  const std::optional<std::string> failure = WebRequestHelper::Failure(response, " :: url: " + url);
  // A failed response is not parsed at all. For a good one the parser already makes the text the
  // current configuration; the function it returns just hands the result to the caller, which is
  // why it can wait until the cache is written.
  const std::function<void()> report = failure ? nullptr : _parser(response.Body);
  if (!report) {
    GameConfigurationDebug::LogError(
        "Couldn't load game config from server: erroCorde = " + std::to_string(response.Status) +
        " :: " + failure.value_or("The answer is unreadable"));
    return FallBack();
  }
  engine::Preferences::SetString(CachedConfigKey, response.Body);
  // Stored with the body it belongs to, since `OnLogin` relies on this version to tell whether the
  // cached text is current.
  engine::Preferences::SetString(CachedVersionKey, dataVersion);
  engine::Preferences::Flush();
  report();
}

bool QuillmoorConfigServerDataLoader::Report(const std::string& json) {
  // An empty function means the text was unreadable. The caller's callback has not run in that
  // case, so another source may still be tried.
  const std::function<void()> report = _parser(json);
  if (report) report();
  return report != nullptr;
}

bool QuillmoorConfigServerDataLoader::ReportBuiltIn() {
  const std::optional<std::string> json = ReadBuiltInConfig(FileSettings->ConfigPath());
  return json && Report(*json);
}

bool QuillmoorConfigServerDataLoader::ReportCachedOrBuiltIn() {
  const std::string cached = engine::Preferences::GetString(CachedConfigKey);
  // The order matters: the cached text came from the server, so it is preferred to the built-in
  // file. An empty cache is skipped without a parse error in the log.
  return (!cached.empty() && Report(cached)) || ReportBuiltIn();
}

void QuillmoorConfigServerDataLoader::FallBack() {
  // The error callback runs when both local sources have failed, so the caller hears of either a
  // configuration or an error.
  if (!ReportCachedOrBuiltIn()) OnConfigDataLoadError();
}

}  // namespace moonmill
