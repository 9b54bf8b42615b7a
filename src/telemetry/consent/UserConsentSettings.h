/*
 * Holds the consent popups' configuration, their log helper and the component that turns a button
 * press into an answer. A popup's `Close` records the answer and then completes the reply that
 * `WaitUntilClosed` hands out.
 */
#pragma once

#include "engine/Kernel.h"
#include "telemetry/module/AScriptableTracker.h"

namespace moonmill {

// `CANCEL` closes a popup without changing the stored consent.
enum class EConsent { DENY, ACCEPT, CANCEL };

struct UserConsentSettings {
  engine::Prefab Canvas;
  // Each carries an `AUserConsentPopup`.
  engine::Prefab LegalTermsPopup;
  engine::Prefab PersonalizedAdsPopup;
  // A `UserConsentTracker`.
  std::shared_ptr<AScriptableTracker> Tracker;
  bool ForceLegalTermsPopup = false;

  void Fields(engine::Archive& archive) {
    // Saved settings are read by these names, so renaming one loses its value, whatever the C++
    // field is called.
    archive("m_canvas", Canvas);
    archive("m_legalTermsPopup", LegalTermsPopup);
    archive("m_personalizedAdsPopup", PersonalizedAdsPopup);
    archive("m_tracker", Tracker);
    archive("forceLegalTermsPopup", ForceLegalTermsPopup);
  }
};

struct UserConsentDebug {
  static constexpr const char* Prefix = "<color=#DB8C83>[User Consent] </color>";

  static void Log(const std::string& message) { engine::LogInfo(Prefix + message); }
  static void LogError(const std::string& message) { engine::LogError(Prefix + message); }
};

// A popup's buttons call `Close` with their answer.
class AUserConsentPopup : public engine::Component {
 public:
  EConsent Consent = EConsent::DENY;

  void Fields(engine::Archive& archive) override { archive.Action("Close", &AUserConsentPopup::Close); }

  void Close(EConsent consent) {
    // Set before the reply is sent, because whoever waits reads `Consent` as soon as it completes.
    Consent = consent;
    _closed.Send({});
  }
  engine::Reply<> WaitUntilClosed() const { return _closed; }

 private:
  engine::Reply<> _closed;
};

}  // namespace moonmill
