/*
 * Holds the settings that say which server to ask and which built-in files to read, with the error
 * log that the configuration code shares. The structs are plain data with defaults, filled through
 * their `Fields` methods, and the path and address helpers derive their results from the current
 * values at each call.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/serial/Archive.h"

namespace moonmill {

struct GameConfigurationDebug {
  static void LogError(const std::string& message) {
    engine::LogError("<color=#D9E042>[Game Configuration] </color>" + message);
  }
};

enum class EServerType { DEVELOPMENT, PRODUCTION };

struct ConfigServerData {
  std::string ServerName;
  std::string AppId;
  EServerType ServerType = EServerType::DEVELOPMENT;

  void Fields(engine::Archive& archive);
  // The display name is left out: two entries with the same app id and server type are equal even
  // if they are named differently.
  bool operator==(const ConfigServerData& other) const {
    return AppId == other.AppId && ServerType == other.ServerType;
  }
};

struct QuillmoorConfigServerSettings {
  // Seconds.
  int RequestTimeout = 4;
  std::vector<ConfigServerData> ServerOptions;
  // The selected id and type are kept beside the list, not looked up in it. A change to an entry
  // of `ServerOptions` therefore has to be copied here before requests use it.
  std::string SelectedServerAppId;
  EServerType SelectedServerType = EServerType::DEVELOPMENT;
  int SelectedIndex = 0;
  // Such as "https://config.example".
  std::string ProductionHost;
  std::string DevelopmentHost;

  void Fields(engine::Archive& archive);
  std::string GetServerUrl() const;
  bool IsValid(std::vector<std::string>& errors) const;
};

// The names of the built-in configuration files, which are text assets under "Configs".
struct GeneratedFileSettings {
  std::string MasterClassName = "ConfigData";
  std::string ConfigName = "GameConfig";
  std::string NameSeparator = "_";
  std::string VariantName = "VariantConfig";
  std::string OutputFolder;

  void Fields(engine::Archive& archive);
  std::string ConfigPath() const { return "Configs/" + ConfigName; }
  // With the defaults, variant "B" gives "Configs/GameConfig_B". The variant must not be empty, or
  // the path ends in the separator; `ReadVariant` rules that out beforehand.
  std::string ConfigPathOf(const std::string& variant) const {
    return ConfigPath() + NameSeparator + variant;
  }
  std::string VariantsPath() const { return "Configs/" + VariantName; }
  bool IsValid(std::vector<std::string>& errors) const;
};

// Logs, with the detail added, when the file is missing.
std::optional<std::string> ReadBuiltInConfig(const std::string& path, const std::string& detail = {});

}  // namespace moonmill
