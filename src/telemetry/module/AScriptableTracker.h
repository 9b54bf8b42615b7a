#pragma once

#include "telemetry/module/AUserData.h"

namespace moonmill {

// A settings asset that raises analytics events and adds user properties to those of every tracker.
class AScriptableTracker : public engine::Owner {
 public:
  // The data is null for an event without any, and lasts only for the call.
  static inline engine::Event<std::string, const AnalyticsParameters*, ETrackingEndpoint> OnEventTracked;
  static inline engine::Event<std::string, int, float> OnRevenueTracked;
  static inline engine::Event<std::string> OnAppsFlyerConversionDataUpdated;

  SessionInterruptionToken InterruptionToken;

  virtual void Fields(engine::Archive&) {}

  virtual int ExecutionOrder() const { return 0; }
  virtual AUserData& GetUserData() = 0;
  virtual void Initialize() {}
  virtual void OnBeforeTrackEvent(const std::string& /*eventName*/) {}
  virtual void PopulateExtraEventData(const std::string& /*eventName*/, AnalyticsParameters& /*eventData*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  void TrackEvent(const std::string& eventName, const AnalyticsParameters* eventData,
                  ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE) const {
    OnEventTracked.Raise(eventName, eventData, endPoint);
  }
  void TrackRevenue(const std::string& itemId, int quantity, float priceInDollars) const {
    OnRevenueTracked.Raise(itemId, quantity, priceInDollars);
  }
  void ForceUpdateAppsFlyerConversionData(const std::string& json) const {
    OnAppsFlyerConversionDataUpdated.Raise(json);
  }
};

// A tracker whose record is a `T`, loaded at its first use.
template <class T>
class AScriptableTrackerOf : public AScriptableTracker {
 public:
  virtual std::string PlayerPrefsKey() const = 0;

  T& UserData() {
    if (!_userData) _userData = UserDataLoader::Load<T>(PlayerPrefsKey());
    return *_userData;
  }
  AUserData& GetUserData() override { return UserData(); }

 protected:
  // Refilled for each event.
  AnalyticsParameters EventData;

 private:
  std::optional<T> _userData;
};

class NoUserDataScriptableTracker : public AScriptableTrackerOf<EmptyUserData> {
 public:
  std::string PlayerPrefsKey() const override { return "NO_USER_DATA"; }
};

// The base for another module's tracker.
template <class T>
class AModuleAnalyticsTracker : public AScriptableTrackerOf<T> {
 public:
  // What the settings asset is called.
  std::string Name;

  void Fields(engine::Archive& archive) override { archive("Name", Name); }
  virtual std::string ModuleName() const { return Name; }
  std::string PlayerPrefsKey() const override { return ModuleName(); }
};

}  // namespace moonmill
