/*
 * Keeps a tracker's record as JSON text under its preferences key. When TryRead answers false, the
 * loader builds a new record and saves it over the old text.
 */
#include "telemetry/module/AUserData.h"

#include "engine/platform/Preferences.h"

namespace moonmill {

void AUserData::Save() const { engine::Preferences::SetString(PlayerPrefsKey, engine::ToJson(*this)); }

void AUserData::Add(AnalyticsParameters& properties, const std::string& key, engine::Value value) {
  if (!properties.TryAdd(key, std::move(value)))
    throw std::logic_error("Two trackers add the property " + key);
}

bool UserDataLoader::TryRead(const std::string& playerPrefsKey, AUserData& record) {
  const std::string json = engine::Preferences::GetString(playerPrefsKey);
  // No text means a new user, which is no error and is not logged.
  if (json.empty()) return false;
  try {
    engine::FromValue(engine::ParseJson(json), record);
  } catch (const engine::ReadError&) {
    AnalyticsDebug::LogError("Old user, but serialization failed!");
    // The record may be half filled by now, but Load drops it for a new one.
    return false;
  }
  // Whatever the text says, the record is saved where it was found.
  record.PlayerPrefsKey = playerPrefsKey;
  if (record.IsValid()) return true;
  AnalyticsDebug::LogError("Old user, but data is not valid!\nuserData: " + record.ToString());
  return false;
}

}  // namespace moonmill
