#pragma once

#include "telemetry/gameconfig/ADataLoader.h"
#include "telemetry/gameconfig/QuillmoorConfigServerLoginController.h"

namespace moonmill {

// Loads the configuration from the server when that has another version, and otherwise, or on any failure,
// from the cache or else the built-in file.
class QuillmoorConfigServerDataLoader : public ADataLoader {
 public:
  static constexpr const char* CachedConfigKey = "QUILLMOOR_CACHED_GAME_CONFIG ";
  static constexpr const char* CachedVersionKey = "QUILLMOOR_CACHED_DATA_VERSION";

  std::shared_ptr<QuillmoorConfigServerSettings> ConfigServerSettings;
  std::shared_ptr<GeneratedFileSettings> FileSettings;
  // There was nothing to fall back on.
  engine::Callback<> OnConfigDataLoadError;

  void Fields(engine::Archive& archive) override;
  bool IsValid(std::vector<std::string>& errors) const override;

  template <class T>
  void LoadAsync(engine::Callback<std::shared_ptr<T>> onLoaded) {
    Prepare(onLoaded);
    Login();
  }
  template <class T>
  void LoadCachedDataAsync(engine::Callback<std::shared_ptr<T>> onLoaded) {
    Prepare(onLoaded);
    FallBack();
  }
  template <class T>
  void LoadDefaultDataAsync(engine::Callback<std::shared_ptr<T>> onLoaded) {
    Prepare(onLoaded);
    if (!ReportBuiltIn()) OnConfigDataLoadError();
  }

  static void ClearConfigCache();
  static void ClearUserCache() { QuillmoorConfigServerLoginController::ClearUserCache(); }

 private:
  // Reads a text, and gives what hands the result to the caller; nothing when the text is unreadable.
  using Parser = std::function<std::function<void()>(const std::string& json)>;

  template <class T>
  void Prepare(engine::Callback<std::shared_ptr<T>> onLoaded) {
    _parser = [this, onLoaded](const std::string& json) -> std::function<void()> {
      const std::shared_ptr<T> config = Parse<T>(json);
      if (!config) return nullptr;
      return [=] { onLoaded(config); };
    };
  }

  void Login();
  void OnLogin(const std::string& clientId, const std::string& dataVersion);
  void OnDownloaded(const services::HttpResponse& response, const std::string& url,
                    const std::string& dataVersion);
  bool Report(const std::string& json);
  bool ReportBuiltIn();
  bool ReportCachedOrBuiltIn();
  void FallBack();

  QuillmoorConfigServerLoginController _login;
  Parser _parser;
};

}  // namespace moonmill
