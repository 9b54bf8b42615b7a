/*
 * Converts a date and time to JSON and back, shifting day, month and year by one each way because
 * the stored parts count from zero.
 */
#include "factory/helpers/Utils.h"

#include "core/helpers/JsonHelper.h"

namespace moonmill {

std::string Utils::SerializeDateTimeToJSON(engine::DateTime dateTime) {
  // The first of January 2024 is stored with Day 0, Month 0 and Year 2023; the time of day isn't
  // shifted.
  const SerializedDateTime parts{dateTime.Second(),  dateTime.Minute(),    dateTime.Hour(),
                                 dateTime.Day() - 1, dateTime.Month() - 1, dateTime.Year() - 1};
  return JsonHelper::SerializeObject(parts, false);
}

engine::DateTime Utils::DeserializeDateTimeFromJson(std::string_view text) {
  const auto parts = engine::FromJson<SerializedDateTime>(text);
  // The additions are clamped because the parts come from text, and adding 1 to the largest int
  // would overflow.
  return engine::DateTime::FromParts(engine::AddClamped(parts.Year, 1), engine::AddClamped(parts.Month, 1),
                                     engine::AddClamped(parts.Day, 1), parts.Hour, parts.Minute,
                                     parts.Second);
}

}  // namespace moonmill
