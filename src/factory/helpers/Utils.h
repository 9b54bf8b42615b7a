#pragma once

#include "engine/Kernel.h"
#include "engine/time/DateTime.h"

namespace moonmill {

// The parts are counted from the earliest date, so the first of January has month 0 and day 0.
struct SerializedDateTime {
  int Second = 0, Minute = 0, Hour = 0, Day = 0, Month = 0, Year = 0;

  void Fields(engine::Archive& archive) {
    archive("Second", Second);
    archive("Minute", Minute);
    archive("Hour", Hour);
    archive("Day", Day);
    archive("Month", Month);
    archive("Year", Year);
  }
};

class Utils {
 public:
  static std::string SerializeDateTimeToJSON(engine::DateTime dateTime);
  // Throws `ReadError` for a text that is no `SerializedDateTime`.
  static engine::DateTime DeserializeDateTimeFromJson(std::string_view text);
};

}  // namespace moonmill
