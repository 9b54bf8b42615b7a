#pragma once

#include <memory>
#include <vector>

#include "engine/scene/System.h"

namespace moonmill {

class IAnalyticsService;
class ITitleService;
struct SdkConfiguration;

// What the installer has chosen for this run. It is filled before any enabled hook of the boot scene.
struct Bindings {
  static Bindings& Current() { return engine::SystemOf<Bindings>(); }

  std::shared_ptr<SdkConfiguration> Configuration;
  std::vector<std::shared_ptr<IAnalyticsService>> AnalyticsServices;
  std::shared_ptr<ITitleService> TitleService;
};

}  // namespace moonmill
