#pragma once

#include <memory>

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

class IPushNotificationsService {
 public:
  virtual ~IPushNotificationsService() = default;
  virtual void Init() = 0;
};

// Starts the push service, if there is one. The game ships without.
class PushNotificationsManager : public LoadableSingleton<PushNotificationsManager> {
 public:
  std::shared_ptr<IPushNotificationsService> PushService;

  void StartLoading() override {
    if (PushService) PushService->Init();
    FinishedLoading(true);
  }
};

}  // namespace moonmill
