/*
 * Describes what the player can agree to. The base class keeps the answer and shows the popup,
 * while the derived classes supply the key, the default and the popup prefab. Reading goes through
 * a cache, so changes must be made with `SetConsent` and not directly in the preferences.
 */
#pragma once

#include "telemetry/consent/UserConsentSettings.h"
#include "telemetry/consent/UserConsentTracker.h"

namespace moonmill {

// One thing that the player can agree to, with its stored answer and its popup.
class AConsentArea : public engine::Owner {
 public:
  // Raised before the popup is created; `OnClose` follows after its canvas is destroyed.
  engine::Event<> OnOpen;
  engine::Event<> OnClose;

  virtual std::string LogName() const = 0;
  // Stored answers are found by this key, so changing it makes the area fall back to its default.
  virtual std::string PlayerPrefsKey() const = 0;
  virtual bool DefaultConsent() const = 0;
  virtual engine::Reply<> ShowPopupAsync();

  bool Consent();
  void SetConsent(bool consent);
  // Writes the default as if it were an answer; the key is not deleted.
  void ResetConsent() { SetConsent(DefaultConsent()); }
  engine::Reply<EConsent> ShowPopupWithResult();

 protected:
  AConsentArea(std::shared_ptr<const UserConsentSettings> settings, engine::Prefab popup)
      : _settings(std::move(settings)), _popup(std::move(popup)) {}

  UserConsentTracker& Tracker() const;

 private:
  std::shared_ptr<const UserConsentSettings> _settings;
  engine::Prefab _popup;
  // Empty until the first read or write.
  std::optional<bool> _cachedConsent;
};

class LegalTerms : public AConsentArea {
 public:
  static constexpr const char* LEGAL_TEXT_VERSION = "1";

  explicit LegalTerms(const std::shared_ptr<const UserConsentSettings>& settings)
      : AConsentArea(settings, settings->LegalTermsPopup) {}

  std::string LogName() const override { return "Legal Terms"; }
  // Holds the text's version, so that a new text is asked about again.
  std::string PlayerPrefsKey() const override { return "TOS_AND_PP_1_ACCEPTED"; }
  bool DefaultConsent() const override { return false; }
  // Shows nothing once the terms are accepted. The reply also completes after a refusal or a
  // cancel, so check `Consent()` afterwards.
  engine::Reply<> ShowPopupAsync() override {
    return Consent() ? engine::Reply<>::Of({}) : AConsentArea::ShowPopupAsync();
  }
};

class PersonalizedAds : public AConsentArea {
 public:
  explicit PersonalizedAds(const std::shared_ptr<const UserConsentSettings>& settings)
      : AConsentArea(settings, settings->PersonalizedAdsPopup) {}

  std::string LogName() const override { return "Personalized Ads"; }
  std::string PlayerPrefsKey() const override { return "ALLOW_PERSONALIZED_ADS_1"; }
  // Counts as agreed until the player refuses.
  bool DefaultConsent() const override { return true; }
  engine::Reply<> ShowPopupAsync() override;
};

}  // namespace moonmill
