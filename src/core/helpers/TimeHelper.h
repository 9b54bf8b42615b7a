#pragma once

#include <string>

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
  // The moment from which to count the player's timer `key`, stamped at `stamp`. A stamp that lies ahead,
  // left by a clock since set back, counts from when it was first seen so; the stamp itself stays, so that a
  // clock set ahead again pays nothing twice.
  static int64_t CountedFrom(const std::string& key, int64_t stamp);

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
