/*
 * Makes the telemetry types known to the engine's type registry, with scene components in one list
 * and trackers and data loaders in two others.
 */
#include "telemetry/Register.h"

#include "telemetry/abtests/AbTestManager.h"
#include "telemetry/consent/UserConsentSettings.h"
#include "telemetry/consent/UserConsentTracker.h"
#include "telemetry/game/AmplitudeAnalyticsService.h"
#include "telemetry/game/DunmoreAnalyticsTracker.h"
#include "telemetry/game/MetaAnalyticsManager.h"
#include "telemetry/game/MoonmillInstaller.h"
#include "telemetry/gameconfig/OfflineConfigDataLoader.h"
#include "telemetry/gameconfig/QuillmoorConfigServerDataLoader.h"
#include "telemetry/sessions/AnalyticsModuleTracker.h"

namespace moonmill {

void RegisterTelemetryTypes(engine::Types& types) {
  types.Components<AbTestManager, AmplitudeServiceInstance, AUserConsentPopup, MoonmillInstaller,
                   meta::AnalyticsManager>();
  // The list opens with the type through which trackers are held, as in the `Tracker` field of
  // `UserConsentSettings`. A new tracker class belongs here too.
  types.Kinds<AScriptableTracker, AnalyticsModuleTracker, DunmoreAnalyticsTracker, GameConfigurationTracker,
              NoUserDataScriptableTracker, UserConsentTracker>();
  types.Kinds<ADataLoader, OfflineConfigDataLoader, QuillmoorConfigServerDataLoader>();
}

}  // namespace moonmill
