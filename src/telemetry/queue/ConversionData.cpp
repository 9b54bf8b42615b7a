/*
 * Keeps the attribution answer as two parallel lists of keys and texts, and saves it with the
 * flags that let tracking begin. SetConversionData fills the lists, DoTimeout gives up waiting,
 * and Populate adds the pairs to an event's properties.
 */
#include "telemetry/queue/ConversionData.h"

#include "engine/text/Strings.h"

namespace moonmill {
namespace {

engine::Value::Object ReadAttribution(const std::string& json) {
  try {
    const engine::Value parsed = engine::ParseJson(json);
    return parsed.Members();
  } catch (const engine::ReadError&) {
    AnalyticsDebug::LogError("Reading the attribution data failed. JSON:" + json);
    // This one entry counts as received data, so unreadable JSON also ends the wait.
    return {{"media_source", "invalid_json_format"}};
  }
}

}  // namespace

void ConversionData::Fields(engine::Archive& archive) {
  AUserData::Fields(archive);
  if (archive.Reading()) {
    // The names in older records.
    archive("m_hasTimedout", _hasTimedOut);
    archive("cachedConversionDataKeys", _cachedConversionDataKeys);
    archive("cachedConversionDataValues", _cachedConversionDataValues);
  }
  // The current names come after the older ones, so they win where a record has both. Only these
  // are written.
  archive("m_hasTimedOut", _hasTimedOut);
  archive("m_hasConversionData", _hasConversionData);
  archive("m_cachedConversionDataKeys", _cachedConversionDataKeys);
  archive("m_cachedConversionDataValues", _cachedConversionDataValues);
}

bool ConversionData::IsValid() const {
  // Populate uses one index for both lists, so unequal lengths would read past the end of the
  // values.
  if (_cachedConversionDataKeys.size() == _cachedConversionDataValues.size()) return true;
  AnalyticsDebug::LogError("Conversion Keys count doesn't match Conversion Values count");
  return false;
}

void ConversionData::Populate(AnalyticsParameters& properties) const {
  for (size_t index = 0; index < _cachedConversionDataKeys.size(); ++index) {
    properties.TryAdd(_cachedConversionDataKeys[index], TextOrNull(_cachedConversionDataValues[index]));
  }
}

void ConversionData::SetConversionData(const std::string& json) {
  _cachedConversionDataKeys.clear();
  _cachedConversionDataValues.clear();
  // A blank answer sets no flag and saves nothing, so the wait goes on.
  if (engine::IsBlank(json)) return;
  for (const auto& [key, value] : ReadAttribution(json)) {
    _cachedConversionDataKeys.push_back(key);
    _cachedConversionDataValues.push_back(TextOrNullMarker(value));
  }
  // An object without members leaves this false, and the timeout can still follow.
  _hasConversionData = !_cachedConversionDataKeys.empty();
  Save();
}

void ConversionData::DoTimeout() {
  if (_hasConversionData)
    return AnalyticsDebug::LogError("Trying to timeout conversion data but data was present!");
  // Lets tracking begin but leaves HasReceivedData false, so that a later answer is still stored.
  _hasTimedOut = true;
  Save();
}

}  // namespace moonmill
