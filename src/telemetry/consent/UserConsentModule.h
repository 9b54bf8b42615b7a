/*
 * Gives static access to one shared `State`, which holds both consent areas and the identifier
 * source. Any accessor creates it when needed.
 */
#pragma once

#include "engine/scene/System.h"
#include "telemetry/consent/AdvertisingIdentifiers.h"
#include "telemetry/consent/ConsentAreas.h"

namespace moonmill {

// The player's two consents and the advertising identifier, made at their first use.
class UserConsentModule {
 public:
  static constexpr const char* VERSION = "1.3.4";

  // Creates the state ahead of its first use, so that missing settings show up here and not at the
  // first popup.
  static void Initialize() { engine::SystemOf<State>(); }
  static moonmill::LegalTerms& LegalTerms() { return engine::SystemOf<State>().Terms; }
  static moonmill::PersonalizedAds& PersonalizedAds() { return engine::SystemOf<State>().Ads; }
  static AAdvertisingIdentifier& AdvertisingIdentifier() { return engine::SystemOf<State>().Identifier; }

 private:
  static std::shared_ptr<const UserConsentSettings> LoadSettings();

  struct State {
    moonmill::LegalTerms Terms{LoadSettings()};
    moonmill::PersonalizedAds Ads{LoadSettings()};
    GAID Identifier;
  };
};

}  // namespace moonmill
