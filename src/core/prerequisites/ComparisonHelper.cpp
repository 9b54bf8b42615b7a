/*
 * Turns a configured word into a comparison of two values. Integers are compared as 64-bit
 * numbers, where the four ordering words are handled first; whatever is left goes to the equality
 * test that texts and booleans use directly. An unsupported word is logged there.
 */
#include "core/prerequisites/ComparisonHelper.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {
namespace {

// An ordering word arrives here only from texts or booleans, so "gt" on two texts is logged and
// fails whatever they hold.
bool CompareEquality(bool equal, const std::string& word) {
  if (word == ComparisonConstants::EQ) return equal;
  if (word == ComparisonConstants::NE) return !equal;
  LogHelper::LogSdk(word.empty() ? "Comparison type is null or empty."
                                 : "Unsupported comparison type " + word);
  return false;
}

}  // namespace

bool ComparisonHelper::Compare(int32_t value1, int32_t value2, const std::string& comparisonType) {
  // The widening selects the 64-bit overload; with plain 32-bit arguments this function would call
  // itself without end.
  return Compare(int64_t{value1}, int64_t{value2}, comparisonType);
}

bool ComparisonHelper::Compare(int64_t value1, int64_t value2, const std::string& comparisonType) {
  if (comparisonType == ComparisonConstants::GT) return value1 > value2;
  if (comparisonType == ComparisonConstants::GE) return value1 >= value2;
  if (comparisonType == ComparisonConstants::LT) return value1 < value2;
  if (comparisonType == ComparisonConstants::LE) return value1 <= value2;
  return CompareEquality(value1 == value2, comparisonType);
}

bool ComparisonHelper::Compare(const std::string& value1, const std::string& value2,
                               const std::string& comparisonType) {
  return CompareEquality(value1 == value2, comparisonType);
}

bool ComparisonHelper::Compare(bool value1, bool value2, const std::string& comparisonType) {
  return CompareEquality(value1 == value2, comparisonType);
}

}  // namespace moonmill
