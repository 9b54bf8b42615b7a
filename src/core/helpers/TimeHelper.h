#pragma once

#include "engine/base/Static.h"
#include "engine/time/DateTime.h"

namespace moonmill {

// The server clock, in Unix seconds: the server's time as first read, plus the time since the app started,
// plus the player's time warps.
class TimeHelper {
 public:
  static int64_t GetTimeInServer();
  // Keeps fractions of a second.
  static engine::DateTime GetTimeInServerDateTime();
  static int64_t GetTimeElapsedSinceEvent(int64_t eventTime);
  static int64_t GetTimeRemainingUntilEvent(int64_t eventTime);

  static int64_t ToUnixTime(engine::DateTime dateTime) { return dateTime.ToUnixSeconds(); }
  static engine::DateTime FromUnixTime(int64_t unixTime) {
    return engine::DateTime::FromUnixSeconds(unixTime);
  }
  static engine::DateTime ToLocal(engine::DateTime utcTime) { return utcTime.ToLocal(); }

 private:
  static int64_t GetServerValue();

  static inline engine::Static<std::optional<int64_t>> _serverTimeInTitleData;
};

}  // namespace moonmill
