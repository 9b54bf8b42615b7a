/*
 * Keeps the configuration store filled, first from data on the device and then through the title
 * service. The local load picks one whole document, built-in or saved, and stamps it with the
 * device's time. The server load hands over to the bound service and passes its outcome to the
 * caller. A full update replaces the store and writes it to the save file, where the next local
 * load finds it. Every text enters through `SetValue`, so all sources are cleaned alike.
 */
#include "data/title/TitleManager.h"

#include "core/helpers/JsonHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/panels/PanelsEvents.h"
#include "core/startup/Bindings.h"
#include "data/backend/BackendManager.h"
#include "data/title/ITitleService.h"
#include "data/title/Version.h"
#include "engine/assets/Assets.h"
#include "engine/math/Math.h"
#include "engine/scene/Engine.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

constexpr int ForceUpdatePanelsManager = 10;

// A missing or unparsable version counts as 0, so such a document loses to one with a positive
// version.
int VersionOfTitleData(const ValueMap& map) {
  return engine::ParseInt32(map.GetOr(TitleManager::VersionKey).ToText()).value_or(0);
}

// A document that does not parse gives an empty map, which then ranks as version 0.
ValueMap BuiltInTitleData() {
  const std::string text = engine::Assets::Text("TitleData").value_or("");
  return JsonHelper::DesarializeObject<ValueMap>(text).value_or(ValueMap());
}

}  // namespace

// Quotes are trimmed only at the ends, after the line breaks are gone, so a quote hidden behind a
// trailing line break goes too. A JSON object such as {"a":1} keeps its inner quotes.
void TitleManager::SetValue(const std::string& key, std::string_view text) {
  std::string value(text);
  std::erase_if(value, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  TitleData.Data[key] = engine::Trim(value, "\"");
}

void TitleManager::LoadLocalTitleData() {
  const ValueMap builtIn = BuiltInTitleData();
  // Kept open as a member so that a later save reuses it instead of reading the file again.
  _savedCopy = GetSavedTitleData();
  // Without an object under "Data", as in a first start, the saved map is empty and its version is
  // 0.
  const ValueMap saved = _savedCopy->Get("Data").IsObject() ? _savedCopy->Load<ValueMap>("Data") : ValueMap();

  const int savedVersion = VersionOfTitleData(saved);
  // The comparison is strict: at saved 7 and built-in 7 the built-in document wins, at saved 8 the
  // saved one does.
  if (savedVersion > VersionOfTitleData(builtIn) && LoadMode != TitleDataLoadMode::OnlyLocal) {
    LogHelper::LogSdk("Loading last-saved title data. Version: " + std::to_string(savedVersion));
    SetValues(saved);
  } else {
    LogHelper::LogSdk("Loading built-in title data");
    SetValues(builtIn);
  }
  // Must come after `SetValues`, because the saved copy carries the server time of an earlier run.
  SetValue(ServerTimeKey, std::to_string(engine::ToInt64(engine::Time::UtcSeconds())));
  if (const auto backend = BackendManager::Instance) backend->IsOffline = true;
}

void TitleManager::LoadServerTitleData(engine::Callback<bool> callback) {
  LogHelper::LogSdk("Loading server title data...");
  LoadMode = TitleDataLoadMode::Smart;
  // Captures the callback by value, since the service may finish after this method has returned.
  const auto finish = [callback](bool success) {
    LogHelper::LogSdk(engine::Format("Server Title Finished Loading: {0}", success));
    callback(success);
  };
  Bindings::Current().TitleService->InitializeTitle({this, finish});
}

// The time is copied out before the store is cleared and put back after the new values, so it also
// wins over a `server_time` in the map. Clearing first drops keys that the new document no longer
// has, and saving last puts the finished store on disk.
void TitleManager::UpdateTitleData(const ValueMap& map) {
  LogHelper::LogSdk("Applying config from storage");
  const std::string serverTime = GetFromTitleData(ServerTimeKey);
  TitleData.Data.clear();
  SetValues(map);
  if (!serverTime.empty()) SetValue(ServerTimeKey, serverTime);
  SaveLatestTitleData();
}

void TitleManager::UpdateTitleDataKeyValuePair(const std::string& key, const std::string& value) {
  // An empty value cannot blank a setting, and an unknown key cannot add one.
  if (value.empty() || !TitleData.Data.Contains(key)) return;
  const std::string old = GetFromTitleData(key);
  SetValue(key, value);
  LogHelper::LogSdk(engine::Format("Updating Title Data. Key: {0}, OldValue: {1}, NewValue; {2}", key, old,
                                   GetFromTitleData(key)));
}

// The numbers are compared, not the texts, so 1.9 is below 1.10, and an equal version passes. If
// either text is not a version, the app is let through. When an update is needed the callback is
// not called; `NeedsUpdate` then tells the loader that the wait is intended.
void TitleManager::CheckAppVersion(const std::string& minVersionString,
                                   const engine::Callback<std::string>& callback) {
  const std::string& appVersion = engine::Engine::Options().Version;
  const std::optional<Version> lowest = Version::Parse(minVersionString);
  const std::optional<Version> running = Version::Parse(appVersion);
  if (!lowest || !running || *lowest <= *running) return callback(appVersion);

  LogHelper::LogSdk("Server Title Finished Loading: Force update is needed!");
  _needsUpdate = true;
  PanelsEvents::ShowPanel("ForceUpdate", PanelBehavior::KeepActive, {}, {}, ForceUpdatePanelsManager);
}

// The copy can always be downloaded again, so a damaged one is simply replaced.
engine::SaveFile TitleManager::GetSavedTitleData() {
  engine::SaveFile file("titleData");
  try {
    file.Read();
  } catch (const engine::ReadError& error) {
    LogHelper::LogWarning(engine::Format("The saved title data is unreadable: {0}", error.what()));
  }
  // Returned even after a failed read, so that the caller has a file to save into.
  return file;
}

void TitleManager::SaveLatestTitleData() {
  // Covers an update that arrives before the local load has run.
  if (!_savedCopy) _savedCopy = GetSavedTitleData();
  _savedCopy->Save("Data", TitleData.Data);
  if (const std::error_code error = _savedCopy->Sync()) {
    LogHelper::LogError("Failed to save the title data: " + error.message());
  }
}

void TitleManager::SetValues(const ValueMap& map) {
  for (const auto& [key, value] : map) SetValue(key, value.ToText());
}

}  // namespace moonmill
