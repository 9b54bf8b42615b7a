#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small settings that last between runs. Setting one only changes memory; they reach storage on `Flush`,
// which the engine also calls after the pause and quit hooks. A key that holds another kind of value reads
// as absent.
class Preferences {
 public:
  static bool Has(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Does nothing when nothing has changed. A failure is logged, and the next flush tries again.
  static void Flush();
};

}  // namespace engine
