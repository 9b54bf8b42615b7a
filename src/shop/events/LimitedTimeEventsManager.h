#pragma once

#include "core/startup/LoadableSingleton.h"
#include "shop/events/LimitedTimeEventModel.h"

namespace moonmill {

// Knows which limited-time event is running.
class LimitedTimeEventsManager : public LoadableSingleton<LimitedTimeEventsManager> {
 public:
  // Null when none is.
  std::shared_ptr<LimitedTimeEventModel> ActiveEvent;

  // The document to load in place of `key`; outside an event, `key` itself.
  std::string GetConfigurationMapping(const std::string& key, bool fromConfiguration) const;
};

}  // namespace moonmill
