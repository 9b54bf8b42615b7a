/*
 * Turns the engine's count of UTC seconds since 1970 into local time.
 */
#include "services/notifications/NotificationPlatform.h"

#include "engine/time/Time.h"

namespace services {

engine::DateTime LocalNow() {
  return engine::DateTime::FromUnixSeconds(0).AddSeconds(engine::Time::UtcSeconds()).ToLocal();
}

}  // namespace services
