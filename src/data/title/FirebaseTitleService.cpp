/*
 * Prepares the title data and the server time side by side, and calls back once both have ended.
 * The title side fetches and activates the remote config, checks the app version, downloads a new
 * title file if needed and finally lays the remote values over the data. Failures of the fetch,
 * the download or the server time do not stop the start: that side ends with what it has, and the
 * callback still gets true.
 */
#include "data/title/FirebaseTitleService.h"

#include "core/helpers/JsonHelper.h"
#include "core/helpers/LogHelper.h"
#include "data/backend/BackendManager.h"
#include "data/errors/CloudLog.h"
#include "data/settings/BackendConfiguration.h"
#include "data/title/TitleManager.h"
#include "engine/platform/Files.h"
#include "engine/scene/Engine.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"
#include "services/cloud/Cloud.h"

namespace moonmill {
namespace {

constexpr const char* TitlePlatform = "android";

// Strips the quotes around a stored value, so "\"1.4\"" and "1.4" read the same.
std::string UnquotedRemoteValue(const std::string& key) {
  return engine::Trim(engine::Use<services::Cloud>().RemoteConfig().GetOr(key), "\"");
}

void LogDownloadProgress(int64_t transferred, int64_t total) {
  LogHelper::LogSdk(engine::Format("Progress: {0} of {1} bytes transferred.", transferred, total));
}

}  // namespace

void FirebaseTitleService::InitializeTitle(engine::Callback<bool> callback) {
  // Stored before either side starts, because a side may end within this call.
  _callback = std::move(callback);
  FetchRemoteConfig();
  BackendManager::Instance->ExecuteCloudCode("getServerTime", ValueMap(),
                                             {this, &FirebaseTitleService::TakeServerTime},
                                             {this, &FirebaseTitleService::FinishedServerTime});
}

// "temp" is a file, not a folder: the download writes it and `FinishDownload` reads it back.
std::filesystem::path FirebaseTitleService::PathToPersistentDataPath() {
  return std::filesystem::path(engine::DataFolder()) / "temp";
}

void FirebaseTitleService::FetchRemoteConfig() {
  if (TitleManager::Instance->LoadMode == TitleDataLoadMode::OnlyLocal) {
    LogHelper::LogSdk("Using only local title data");
    // Skips `FinishRemoteConfig`, so no remote value is laid over the local data.
    return FinishTitleData();
  }
  engine::Use<services::Cloud>().FetchRemoteConfig().Then(this, &FirebaseTitleService::ActivateFetched);
}

void FirebaseTitleService::ActivateFetched(const services::CallOutcome& fetch) {
  LogCloudFailure(fetch, "Remote config fetch was canceled",
                  "Remote config fetch failed with exception: {0}");
  // A canceled or failed fetch keeps the local title data and applies no remote values.
  if (!fetch.Completed()) return FinishTitleData();
  engine::Use<services::Cloud>().ActivateRemoteConfig().Then(this,
                                                             &FirebaseTitleService::FinishActivateFetch);
}

// Takes no outcome: the start goes on however the activation ended.
void FirebaseTitleService::FinishActivateFetch() {
  TitleManager::Instance->CheckAppVersion(UnquotedRemoteValue("min_android_version"),
                                          {this, &FirebaseTitleService::GetTitleData});
}

void FirebaseTitleService::GetTitleData(const std::string& appVersion) {
  const auto manager = TitleManager::Instance;
  // App version "1.4.2" reads the key "android_title_data_1_4_2", whose value is the title data
  // version wanted.
  const std::string wanted =
      UnquotedRemoteValue("android_title_data_" + engine::Replace(appVersion, ".", "_"));
  // The download is skipped when the current data already has that version, unless the mode is
  // `AlwaysServer`.
  if (wanted == manager->GetFromTitleData(TitleManager::VersionKey) &&
      manager->LoadMode != TitleDataLoadMode::AlwaysServer) {
    FinishRemoteConfig();
  } else {
    GetTitleDataFromStorage(wanted);
  }
}

void FirebaseTitleService::GetTitleDataFromStorage(const std::string& version) {
  const std::string file = engine::Format("{0}_title_data_{1}.json", TitlePlatform, version);
  LogHelper::LogSdk(
      engine::Format("Downloading {0}_title_data_{1}.json from Firebase Storage", TitlePlatform, version));
  // The version is a remote value that becomes part of a file name and a URL. A refused one is
  // passed on as a faulted download, so it is logged and the start goes on in the usual way.
  if (!version.empty() && !engine::IsSafeFileName(version)) {
    return FinishDownload(version, {services::CallStatus::Faulted, services::CloudErrorCode::InvalidArgument,
                                    "The version cannot be part of a file name"});
  }
  // Starts the race between the timer and the download; `_inited` records that one of them has
  // ended.
  SetTimeOut();
  const std::string url = BackendSettings().FirebaseBackendConfiguration.StorageUrl + "/" + file;
  engine::Use<services::Cloud>()
      .Download(url, PathToPersistentDataPath(), &LogDownloadProgress)
      .Then(this,
            [this, version](const services::CallOutcome& download) { FinishDownload(version, download); });
}

void FirebaseTitleService::FinishDownload(const std::string& version, const services::CallOutcome& download) {
  // `exchange` returns the old value, so the first to arrive goes on and the later one stops here.
  // Without it a late download would finish the title data a second time and could repeat the
  // callback.
  if (std::exchange(_inited, true)) return;
  if (download.Canceled()) {
    LogCloudLine("Storage download was canceled");
  } else if (download.Faulted()) {
    LogCloudLine(engine::Format("Storage download of version {1} failed with exception: {0}", download.Error,
                                version));
  } else if (const auto map = JsonHelper::DesarializeObject<ValueMap>(
                 engine::ReadFile(PathToPersistentDataPath()).Bytes)) {
    // A file that cannot be parsed skips this, and the title data stays as it was.
    TitleManager::Instance->UpdateTitleData(*map);
  }
  FinishRemoteConfig();
}

void FirebaseTitleService::SetTimeOut() {
  const auto giveUp = [this] {
    if (std::exchange(_inited, true)) return;
    LogHelper::LogSdk("Timeout reached, so discard remote title data");
    FinishRemoteConfig();
  };
  // The setting is in milliseconds and the delay in seconds. Dividing by 1000.0 keeps fractions:
  // 2500 gives 2.5, not 2.
  engine::Post({this, giveUp}, BackendSettings().FirebaseBackendConfiguration.StorageTimeout / 1000.0);
}

void FirebaseTitleService::FinishRemoteConfig() {
  // Must follow `UpdateTitleData`, so that the remote values are written last. It runs after a
  // timeout or a failed download too.
  OverrideRemoteConfigKeys();
  FinishTitleData();
}

void FirebaseTitleService::OverrideRemoteConfigKeys() {
  LogHelper::LogSdk("Overriding Remote Config keys");
  for (const auto& [key, value] : engine::Use<services::Cloud>().RemoteConfig()) {
    TitleManager::Instance->UpdateTitleDataKeyValuePair(key, value);
  }
}

void FirebaseTitleService::FinishTitleData() {
  _finishedTitleData = true;
  // Whichever side ends second makes the call; the first finds the other's flag still false.
  if (_finishedServerTime) _callback(true);
}

void FirebaseTitleService::TakeServerTime(const ValueMap& reply) {
  // The reply may hold the number as quoted text. If it does not parse, no time is stored and
  // `IsOffline` stays as it was, but this side still ends.
  if (const auto seconds = engine::ParseInt64(engine::Trim(reply.GetOr("value").ToText(), "\""))) {
    TitleManager::Instance->SetValue(TitleManager::ServerTimeKey, std::to_string(*seconds));
    BackendManager::Instance->IsOffline = false;
  }
  FinishedServerTime();
}

// Also the error callback of the cloud call, so a failed request cannot hold up the start.
void FirebaseTitleService::FinishedServerTime() {
  _finishedServerTime = true;
  if (_finishedTitleData) _callback(true);
}

}  // namespace moonmill
