#pragma once

#include "core/startup/Singleton.h"
#include "data/backend/IBackendService.h"
#include "engine/platform/SaveFile.h"

namespace moonmill {

enum class TitleDataLoadMode { OnlyLocal, AlwaysServer, Smart };

struct TitleModel {
  TextMap Data;
};

// The configuration store: texts by key, most of them JSON documents that the managers read as they load.
class TitleManager : public Singleton<TitleManager> {
 public:
  static constexpr const char* VersionKey = "title_data_version";
  static constexpr const char* ServerTimeKey = "server_time";

  TitleModel TitleData;
  TitleDataLoadMode LoadMode = TitleDataLoadMode::Smart;

  void Fields(engine::Archive& archive) override { archive("LoadMode", LoadMode); }

  // Empty when the key is missing.
  std::string GetFromTitleData(std::string_view key) const { return TitleData.Data.GetOr(key); }
  // Stores the text without its tabs, line breaks and outer quotes, as every value is stored.
  void SetValue(const std::string& key, std::string_view text);

  // Takes the built-in document or the saved copy of the last download, whichever is newer.
  virtual void LoadLocalTitleData();
  void LoadServerTitleData(engine::Callback<bool> callback);

  // Replaces everything but the server's time, and keeps a copy for the next start.
  void UpdateTitleData(const ValueMap& map);
  // Overrides a key that the store already has, for this run only.
  void UpdateTitleDataKeyValuePair(const std::string& key, const std::string& value);

  // Calls back with the app's version, unless that is too old: then it asks the player to update instead.
  void CheckAppVersion(const std::string& minVersionString, const engine::Callback<std::string>& callback);
  bool NeedsUpdate() const { return _needsUpdate; }

 private:
  static engine::SaveFile GetSavedTitleData();
  void SaveLatestTitleData();
  void SetValues(const ValueMap& map);

  std::optional<engine::SaveFile> _savedCopy;
  bool _needsUpdate = false;
};

}  // namespace moonmill
