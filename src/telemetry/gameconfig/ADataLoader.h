#pragma once

#include "telemetry/gameconfig/AConfigData.h"
#include "telemetry/gameconfig/ConfigSettings.h"
#include "telemetry/module/AScriptableTracker.h"

namespace moonmill {

class GameConfigurationUserData : public AUserData {
 public:
  std::string Config;

  void Fields(engine::Archive& archive) override {
    AUserData::Fields(archive);
    archive("config", Config);
  }
  void InitializeUserData() override { Config = "UNDEFINED"; }
  bool IsValid() const override { return !Config.empty(); }
  void Populate(AnalyticsParameters& properties) const override {
    Add(properties, "config", Config);
    Add(properties, "game_configuration_module_version", "1.6.6");
  }
};

// Reports the configuration variant in use as a user property.
class GameConfigurationTracker : public AScriptableTrackerOf<GameConfigurationUserData> {
 public:
  std::string PlayerPrefsKey() const override { return "GameConfigurationModule_Analytics_UserData"; }

  void SetCurrentConfig(const std::string& variant) {
    UserData().Config = variant;
    UserData().Save();
  }
};

// A settings asset that loads a generated configuration.
class ADataLoader : public engine::Owner {
 public:
  // A `GameConfigurationTracker`.
  std::shared_ptr<AScriptableTracker> Tracker;

  virtual void Fields(engine::Archive& archive) { archive("m_tracker", Tracker); }
  virtual bool IsValid(std::vector<std::string>& errors) const = 0;

  void SetCurrentConfig(const std::string& variant) const {
    if (auto* tracker = dynamic_cast<GameConfigurationTracker*>(Tracker.get()))
      tracker->SetCurrentConfig(variant);
  }

 protected:
  // Makes the text the current configuration. Null, with an error line, when it cannot be read.
  template <class T>
  std::shared_ptr<T> Parse(const std::string& json) const {
    try {
      auto config = AConfigData::Read<T>(json);
      SetCurrentConfig(config->Variant);
      return config;
    } catch (const engine::ReadError& error) {
      GameConfigurationDebug::LogError(std::string("Couldn't read the game config: ") + error.what());
      return nullptr;
    }
  }
};

}  // namespace moonmill
