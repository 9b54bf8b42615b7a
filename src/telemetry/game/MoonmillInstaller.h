#pragma once

#include "core/startup/Bindings.h"
#include "core/startup/DefaultInstaller.h"
#include "telemetry/game/AmplitudeAnalyticsService.h"

namespace moonmill {

// Binds the game's own analytics service after the SDK's.
class MoonmillInstaller : public DefaultInstaller {
 protected:
  void InstallAnalyticsManagerBinding() override {
    DefaultInstaller::InstallAnalyticsManagerBinding();
    Bindings::Current().AnalyticsServices.push_back(std::make_shared<AmplitudeAnalyticsService>());
  }
};

}  // namespace moonmill
