/*
 * Shortens a number for display by dividing it by the largest fitting power of 1000 and adding
 * that power's unit.
 */
#include "factory/helpers/CalcUtils.h"

#include <cmath>

#include "engine/serial/NumberText.h"

namespace moonmill {

std::string CalcUtils::FormatNumber(double value) {
  // Written as a negation so that NaN, for which each comparison is false, also gives "0".
  if (!(value >= 1)) return "0";
  // The loop below would never end for infinity, as the power itself becomes infinite and still
  // compares equal.
  if (std::isinf(value)) return engine::NumberText(value);
  int thousands = 0;
  while (value >= std::pow(1000.0, thousands + 1)) ++thousands;
  // Cutting instead of rounding keeps 999,999 at "999.99K", where rounding would show 1000K.
  const std::string number =
      engine::FormatNumber(std::trunc(value / std::pow(1000.0, thousands) * 100) / 100, "0.##");

  constexpr const char* Units[] = {"", "K", "M", "B", "T"};
  // 1e15 has `thousands` 5, so `beyond` is 0 and the unit "aa"; 26 steps later it is "ba".
  const int beyond = thousands - static_cast<int>(std::size(Units));
  if (beyond < 0) return number + Units[thousands];
  return number + static_cast<char>('a' + beyond / 26) + static_cast<char>('a' + beyond % 26);
}

}  // namespace moonmill
