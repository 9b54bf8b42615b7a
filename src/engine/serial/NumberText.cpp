/*
 * Turns doubles and floats into text and text into numbers, always with the same separators.
 * Formatting first reads the pattern into a layout, then rounds the value's decimal digits, and
 * only then writes them out, because rounding can add a whole digit and the writer must see the
 * final decimal point. A pattern that gives no layout, or a value that is not finite, falls back
 * to the shortest text. All numeric parsing goes through one template that accepts the whole text
 * or nothing, and the standard patterns use it to read their own count.
 */
#include "engine/serial/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/Strings.h"

namespace engine {
namespace {

// A magnitude as 0.DIGITS times ten to the power `Point`. Rounding in decimal makes 1.005 a true half,
// as a reader expects, although the nearest double lies just below it.
struct DecimalDigits {
  // Most significant digit first, with no leading zeros unless the number is 0. It may be shorter
  // than the precision asked for, even empty, since `At` supplies '0' outside it.
  std::string Digits;
  int Point = 0;

  explicit DecimalDigits(double magnitude) {
    const std::string text = fmt::format("{:.14e}", magnitude);
    const size_t exponentAt = text.find('e');
    // Drops the "." after the first digit: 1.005 prints as "1.00500000000000e+00" and becomes the
    // digits 1005 and zeros with `Point` 1.
    Digits = text[0] + text.substr(2, exponentAt - 2);
    Point = std::stoi(text.substr(exponentAt + 1)) + 1;
  }

  bool IsZero() const { return Digits.find_first_not_of('0') == Digits.npos; }
  char At(int index) const {
    return index >= 0 && index < std::ssize(Digits) ? Digits[static_cast<size_t>(index)] : '0';
  }

  // Keeps `count` digits and looks only at the first one dropped. For 9.996 kept to three digits,
  // the 6 rounds up, all the nines go, and the digits become "1" with `Point` raised from 1 to 2,
  // which reads as 10. A negative count leaves no digits, which counts as zero.
  void RoundTo(int count) {
    const bool up = At(count) >= '5';
    Digits.resize(static_cast<size_t>(std::max(count, 0)), '0');
    if (!up) return;
    Digits.erase(Digits.find_last_not_of('9') + 1);
    if (Digits.empty()) {
      Digits = "1";
      ++Point;
    } else {
      ++Digits.back();
    }
  }
};

struct NumberLayout {
  int LeastWholeDigits = 1;
  int LeastDecimals = 0;
  int MostDecimals = 0;
  bool Grouped = false;
  bool Percent = false;
  // A view into the caller's pattern, so a layout must not outlive that text.
  std::string_view Exponent;  // "e0", "E+00" or empty
};

int CountOfCharacter(std::string_view text, char wanted) {
  return static_cast<int>(std::ranges::count(text, wanted));
}

std::optional<NumberLayout> StandardLayout(std::string_view pattern) {
  const std::optional<int> count = ParseInt32(pattern.substr(1));
  // A bare letter is allowed, so a missing count matters only when something follows the letter.
  // The length limit keeps counts to two digits.
  if (pattern.size() > 3 || (pattern.size() > 1 && count.value_or(-1) < 0)) return {};
  const std::string letter = ToUpper(pattern.substr(0, 1));
  NumberLayout layout;
  if (letter == "D") {
    layout.LeastWholeDigits = std::max(count.value_or(1), 1);
    return layout;
  }
  if (letter != "F" && letter != "N" && letter != "P") return {};
  layout.LeastDecimals = layout.MostDecimals = count.value_or(2);
  layout.Grouped = letter != "F";
  layout.Percent = letter == "P";
  return layout;
}

std::optional<NumberLayout> ReadNumberLayout(std::string_view pattern) {
  if (pattern.empty()) return {};
  if (pattern[0] != '0' && pattern[0] != '#') return StandardLayout(pattern);
  // "0.#e0" splits into the whole part "0", the decimals ".#" and the exponent "e0". A missing
  // part comes out empty and counts as no digits.
  const std::string_view mantissa = pattern.substr(0, pattern.find_first_of("eE"));
  const std::string_view whole = mantissa.substr(0, mantissa.find('.'));
  const std::string_view decimals = mantissa.substr(whole.size());
  return NumberLayout{.LeastWholeDigits = CountOfCharacter(whole, '0'),
                      .LeastDecimals = CountOfCharacter(decimals, '0'),
                      .MostDecimals = CountOfCharacter(decimals, '0') + CountOfCharacter(decimals, '#'),
                      .Grouped = Contains(whole, ","),
                      .Percent = pattern.ends_with('%'),
                      .Exponent = pattern.substr(mantissa.size())};
}

std::string LayOutDigits(const DecimalDigits& number, const NumberLayout& layout) {
  std::string text;
  // Zero is held to the least whole digits because its `Point` means nothing: as a percentage it
  // is 3, which would otherwise write "000".
  for (int left = std::max(number.IsZero() ? 0 : number.Point, layout.LeastWholeDigits); left > 0; --left) {
    text += number.At(number.Point - left);
    // `left` counts down to the units, so 1234567 gets its commas after the digits at 7 and 4.
    if (layout.Grouped && left > 1 && left % 3 == 1) text += ',';
  }
  int decimals = layout.MostDecimals;
  while (decimals > layout.LeastDecimals && number.At(number.Point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.At(number.Point + i);
  return text;
}

std::string ExponentText(int exponent, std::string_view pattern) {
  const std::string_view sign = exponent < 0 ? "-" : Contains(pattern, "+") ? "+" : "";
  return fmt::format("{}{}{:0{}}", pattern[0], sign, std::abs(exponent),
                     std::max(CountOfCharacter(pattern, '0'), 1));
}

template <class Number>
std::string ShortestText(Number value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The test for 0 also takes negative zero, which would otherwise be written "-0".
  return value == 0 ? "0" : ToUpper(fmt::format("{}", value));
}

template <class Number>
std::optional<Number> ParseWholeText(std::string_view text) {
  const std::string trimmed = Trim(text);
  // `from_chars` refuses a leading "+", so it is skipped here. In "+-5" it stays, so that the text
  // is refused.
  const size_t start = trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0;
  const char* const end = trimmed.data() + trimmed.size();
  Number number{};
  const auto [stop, error] = std::from_chars(trimmed.data() + start, end, number);
  // `from_chars` reads "inf" and "nan" as floating-point numbers, hence the last test. The one
  // before it refuses leftovers, as in "12px".
  if (error != std::errc() || stop != end || !std::isfinite(number)) return {};
  return number;
}

}  // namespace

std::string NumberText(double value) { return ShortestText(value); }

std::string NumberText(float value) { return ShortestText(value); }

std::string FormatNumber(double value, std::string_view pattern) {
  const std::optional<NumberLayout> layout = ReadNumberLayout(pattern);
  if (!layout || !std::isfinite(value)) return NumberText(value);

  DecimalDigits number(std::abs(value));
  // Moving the point multiplies by 100 without a new binary rounding error: 0.125 with "P0" keeps
  // the digits 125, rounds them to 13 and gives "13%".
  if (layout->Percent) number.Point += 2;
  std::string suffix = layout->Percent ? "%" : "";
  if (layout->Exponent.empty()) {
    number.RoundTo(number.Point + layout->MostDecimals);
  } else {
    number.RoundTo(1 + layout->MostDecimals);
    // The exponent is taken after rounding, which may have raised `Point`: 9.96 with "0.#e0" gives
    // "1e1".
    suffix = ExponentText(number.Point - 1, layout->Exponent) + suffix;
    number.Point = 1;
  }
  // The sign is decided after rounding, so -0.001 with "F2" is "0.00" and not "-0.00".
  return (value < 0 && !number.IsZero() ? "-" : "") + LayOutDigits(number, *layout) + suffix;
}

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseWholeText<int32_t>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWholeText<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseWholeText<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseWholeText<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return {};
  return word == "true";
}

}  // namespace engine
