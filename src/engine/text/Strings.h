#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8; letter case is that of ASCII.
namespace engine {

// Keeps empty pieces, so the empty text gives one piece.
std::vector<std::string> Split(std::string_view text, char separator);
// Splits at any of the separators and drops empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

std::string Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// As for a web form: a blank becomes "+", and each reserved or unprintable byte "%" and two lower-case
// digits.
std::string PercentEncode(std::string_view text);

// One argument of `Format`: a text, a number or a boolean ("True", "False").
class FormatArgument {
 public:
  FormatArgument(std::string text) : _text(std::move(text)) {}
  FormatArgument(std::string_view text) : _text(text) {}
  FormatArgument(const char* text) : _text(text) {}
  FormatArgument(bool value) : _text(value ? "True" : "False") {}
  FormatArgument(float number);
  FormatArgument(double number);
  template <std::integral Integer>
  FormatArgument(Integer number) : _text(std::to_string(number)), _number(static_cast<double>(number)) {}

  std::string ToText(std::string_view numberPattern = {}) const;

 private:
  std::string _text;
  std::optional<double> _number;
};

// Fills "{0}" and "{1:N0}" (see `FormatNumber`) in a pattern known only at run time. "{{" and "}}" are
// braces; a placeholder that is malformed or has no argument stays as written.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

}  // namespace engine
