/*
 * Keeps the preferences in one JSON save file that is opened and read on first use and then shared
 * by all callers. Reads and writes work on the copy in memory. Changes raise a flag, and Flush
 * saves only while that flag is up.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/platform/SaveFile.h"

namespace engine {
namespace {

// Changed means that memory holds something that has not been saved yet.
struct PreferenceStore {
  std::optional<SaveFile> File;
  bool Changed = false;
};

Static<PreferenceStore> preferenceStore;

SaveFile& PreferenceFile() {
  if (!preferenceStore->File) {
    SaveFile& file = preferenceStore->File.emplace("preferences.json");
    try {
      file.Read();
    } catch (const ReadError& error) {
      // An unreadable file does not stop the game: the error is logged and the preferences start
      // afresh.
      LogError(file.StartAfresh(error.what()));
    }
  }
  return *preferenceStore->File;
}

const Value& Preference(std::string_view key) { return PreferenceFile().Get(key); }

void SetPreference(std::string_view key, Value value) {
  // Setting the value that is already there leaves the flag alone, so it causes no save.
  if (Preference(key) == value) return;
  PreferenceFile().Set(key, std::move(value));
  preferenceStore->Changed = true;
}

}  // namespace

// A stored null counts as absent too.
bool Preferences::Has(std::string_view key) { return !Preference(key).IsNull(); }

int Preferences::GetInt(std::string_view key, int fallback) {
  const Value& value = Preference(key);
  // A whole number too large for an int, such as 3000000000, gives the fallback instead of a
  // wrapped value.
  return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt32() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Value& value = Preference(key);
  return value.IsNumber() ? static_cast<float>(value.AsDouble()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
  const Value& value = Preference(key);
  return value.IsText() ? value.AsText() : std::move(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { SetPreference(key, int64_t{value}); }

void Preferences::SetFloat(std::string_view key, float value) { SetPreference(key, value); }

void Preferences::SetString(std::string_view key, std::string value) { SetPreference(key, std::move(value)); }

void Preferences::Delete(std::string_view key) {
  // Deleting a key that is not there leaves nothing to save.
  if (PreferenceFile().Remove(key)) preferenceStore->Changed = true;
}

void Preferences::DeleteAll() {
  PreferenceFile().Clear();
  // Set even if there was nothing to clear, so the next flush saves in any case.
  preferenceStore->Changed = true;
}

void Preferences::Flush() {
  if (!preferenceStore->Changed) return;
  const std::error_code error = PreferenceFile().Sync();
  preferenceStore->Changed = static_cast<bool>(error);
  if (error) LogError("Failed to save the preferences: " + error.message());
}

}  // namespace engine
