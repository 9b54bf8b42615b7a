#pragma once

#include <cstdint>
#include <string>

namespace moonmill {

struct ComparisonConstants {
  static constexpr const char* EQ = "eq";
  static constexpr const char* NE = "ne";
  static constexpr const char* GT = "gt";
  static constexpr const char* GE = "ge";
  static constexpr const char* LT = "lt";
  static constexpr const char* LE = "le";
};

// Compares by one of the words above; any other word fails. Texts and booleans know only "eq" and "ne".
class ComparisonHelper {
 public:
  static bool Compare(int32_t value1, int32_t value2, const std::string& comparisonType);
  static bool Compare(int64_t value1, int64_t value2, const std::string& comparisonType);
  static bool Compare(const std::string& value1, const std::string& value2,
                      const std::string& comparisonType);
  static bool Compare(bool value1, bool value2, const std::string& comparisonType);
};

}  // namespace moonmill
