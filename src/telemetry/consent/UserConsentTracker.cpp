/*
 * Builds the consent popup's analytics events and the consent properties that go with them. The
 * properties are read from `UserConsentModule` at the moment they are filled in.
 */
#include "telemetry/consent/UserConsentTracker.h"

#include "telemetry/consent/UserConsentModule.h"

namespace moonmill {

void UserConsentUserData::Populate(AnalyticsParameters& properties) const {
  Add(properties, "ads_personalized", UserConsentModule::PersonalizedAds().Consent());
  Add(properties, "user_consent_module_version", UserConsentModule::VERSION);
  Add(properties, "isLAT", UserConsentModule::AdvertisingIdentifier().IsTrackingAllowed());
}

void UserConsentTracker::OnAdsPersonalizationPopupShown() {
  EventData = {{"name", "personalized_ads"}, {"screen_stage", 0}};
  TrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_SHOWN, &EventData);
}

void UserConsentTracker::OnAdsPersonalizationButtonPressed(const std::string& button) {
  // Assigns the whole set anew, so no parameter of an earlier event, such as `button`, is carried
  // over into the next.
  EventData = {{"name", "personalized_ads"}, {"screen_stage", 0}, {"button", button}};
  TrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_CLICKED, &EventData);
}

}  // namespace moonmill
