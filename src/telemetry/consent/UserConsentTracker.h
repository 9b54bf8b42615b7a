/*
 * Declares the consent events, the user properties sent along and the tracker that joins the two
 * through its template argument.
 */
#pragma once

#include "telemetry/module/AScriptableTracker.h"

namespace moonmill {

struct AnalyticsEvents_UserConsent {
  static constexpr const char* POPUP_SCREEN_SHOWN = "POPUP_SCREEN_SHOWN";
  static constexpr const char* POPUP_SCREEN_CLICKED = "POPUP_SCREEN_CLICKED";
};

class UserConsentUserData : public AModuleAnalyticsUserData {
 public:
  void Populate(AnalyticsParameters& properties) const override;
};

class UserConsentTracker : public AModuleAnalyticsTracker<UserConsentUserData> {
 public:
  std::string ModuleName() const override { return "UserConsent_Analytics_UserData"; }

  void OnAdsPersonalizationPopupShown();
  // Takes the answer in lower case, such as "accept"; a cancelled popup is reported as well.
  void OnAdsPersonalizationButtonPressed(const std::string& button);
};

}  // namespace moonmill
