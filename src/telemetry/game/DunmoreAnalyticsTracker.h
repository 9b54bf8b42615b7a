#pragma once

#include "telemetry/module/AScriptableTracker.h"

namespace moonmill {

// The game's user properties. They are read from the managers at each event, and none is stored.
class DunmoreUserData : public AUserData {
 public:
  std::optional<std::string> Environment;
  std::optional<std::string> SdkVersion;

  void InitializeUserData() override { SessionInit(); }
  void SessionInit();
  void Populate(AnalyticsParameters& properties) const override;
};

// The game's tracker. It keeps ads and purchase sheets from interrupting the session.
class DunmoreAnalyticsTracker : public AScriptableTrackerOf<DunmoreUserData> {
 public:
  DunmoreAnalyticsTracker();

  std::string PlayerPrefsKey() const override { return "Dunmore_User_Data"; }
  void Initialize() override { UserData().SessionInit(); }
  void TrackGenericEvent(const std::string& eventName, const AnalyticsParameters* data) const {
    TrackEvent(eventName, data);
  }

 private:
  void AdShown() { InterruptionToken.IsActive = true; }
  void AdClosed() { InterruptionToken.IsActive = false; }
  void PurchaseStarted() { InterruptionToken.IsActive = true; }
  void PurchaseDone() { InterruptionToken.IsActive = false; }
};

}  // namespace moonmill
