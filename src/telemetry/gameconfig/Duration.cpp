/*
 * Converts between text such as "5 min" and a number of seconds. Parsing and printing share one
 * table of units, so a new unit has to fit both directions.
 */
#include "telemetry/gameconfig/Duration.h"

#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

struct DurationUnit {
  Duration::Interval Interval;
  float Seconds;
  std::vector<std::string_view> Words;
};

// Ordered from the largest unit to the smallest, because `ToString` takes the first that fits. The
// one-second entry must stay last, as it ends that search.
const DurationUnit DurationUnits[] = {
    {Duration::Interval::WEEK, 604800, {"w", "week", "weeks"}},
    {Duration::Interval::DAY, 86400, {"d", "day", "days"}},
    {Duration::Interval::HOUR, 3600, {"h", "hour", "hours"}},
    {Duration::Interval::MINUTE, 60, {"m", "min", "mins", "minute", "minutes"}},
    {Duration::Interval::SECOND, 1, {"", "s", "sec", "secs", "second", "seconds"}}};

}  // namespace

Duration::Duration(const std::string& text) {
  const std::vector<std::string> halves = engine::Split(text, ' ');
  if (halves.size() == 2) {
    // "5 min" gives a count of 5 and matches the minute entry, so 300 seconds are stored. Unit
    // words are compared exactly, in lower case.
    const std::optional<float> count =
        engine::IsBlank(halves[0]) ? 0 : engine::ParseFloat(engine::Trim(halves[0]));
    for (const DurationUnit& unit : DurationUnits) {
      if (!count || std::ranges::count(unit.Words, engine::Trim(halves[1])) == 0) continue;
      _secondsValue = *count * unit.Seconds;
      return;
    }
  }
  throw std::invalid_argument("'" + text + "' is no duration");
}

std::string Duration::ToString() const {
  // For 5400 seconds, week, day and hour leave a remainder, and minute divides evenly, giving "90
  // minutes". Zero would divide evenly by every unit, so it is sent on to seconds explicitly.
  const DurationUnit* unit = DurationUnits;
  while (unit->Seconds > 1 && (_secondsValue == 0 || std::fmod(_secondsValue, unit->Seconds) != 0)) ++unit;
  const float count = _secondsValue / unit->Seconds;
  return engine::NumberText(count) + " " + engine::ToLower(engine::EnumName(unit->Interval)) +
         (count > 1 ? "s" : "");
}

}  // namespace moonmill
