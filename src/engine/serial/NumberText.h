#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text in one fixed culture: "." is the decimal point, "," groups, halves round away from zero.
namespace engine {

// The shortest text that reads back as the same number: "3", "0.1", "1E+21", "NaN", "-Infinity".
std::string NumberText(double value);
std::string NumberText(float value);

// Writes the first 15 significant digits by a pattern:
//   "F2", "N0", "P", "D3"   fixed, grouped, percentage, zero-padded; the count is optional
//   "00", "0.##", "#,##0"   "0" is a digit always written, "#" one written when needed, "," groups
//   "0.#e0"                 the same with an exponent: 1500 gives "1.5e3"
// Any other pattern gives `NumberText(value)`.
std::string FormatNumber(double value, std::string_view pattern);

// Each takes the whole text or nothing. Blanks around it and a leading sign are allowed; a number out of
// range is nothing, and so are "NaN" and "Infinity".
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "True" or "False", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
