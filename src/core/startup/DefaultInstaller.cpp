/*
 * Puts the production configuration and the Firebase analytics and title services into the shared
 * `Bindings`. Each service has its own virtual step, so a derived installer can replace one and
 * keep the other.
 */
#include "core/startup/DefaultInstaller.h"

#include "core/analytics/FirebaseAnalyticsService.h"
#include "core/startup/Bindings.h"
#include "data/title/FirebaseTitleService.h"

namespace moonmill {

void DefaultInstaller::Fields(engine::Archive& archive) {
  archive("Configuration_Dev", Configuration_Dev);
  archive("Configuration_Staging", Configuration_Staging);
  archive("Configuration_Prod", Configuration_Prod);
}

void DefaultInstaller::InstallBindings() {
  Bindings::Current().Configuration = Configuration_Prod;
  InstallAnalyticsManagerBinding();
  InstallTitleManagerBinding();
}

void DefaultInstaller::InstallAnalyticsManagerBinding() {
  // Appended rather than assigned, so that several analytics services can be bound side by side.
  Bindings::Current().AnalyticsServices.push_back(std::make_shared<FirebaseAnalyticsService>());
}

void DefaultInstaller::InstallTitleManagerBinding() {
  Bindings::Current().TitleService = std::make_shared<FirebaseTitleService>();
}

}  // namespace moonmill
