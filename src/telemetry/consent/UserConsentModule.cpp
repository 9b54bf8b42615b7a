/*
 * Loads the consent settings and throws when they are missing, so the consent areas never receive
 * a null pointer.
 */
#include "telemetry/consent/UserConsentModule.h"

#include "engine/assets/Assets.h"

namespace moonmill {

std::shared_ptr<const UserConsentSettings> UserConsentModule::LoadSettings() {
  auto settings = engine::LoadSettings<UserConsentSettings>("User Consent/Settings");
  if (!settings) throw std::runtime_error("The user consent settings are missing");
  return settings;
}

}  // namespace moonmill
