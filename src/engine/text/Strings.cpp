/*
 * Splits, joins, trims and rewrites text, and fills numbered placeholders in patterns. No free
 * function here keeps state or alters its input. `FormatList` walks a pattern from the front and
 * hands what stands between braces to `FillPlaceholder`, which picks the argument and has its
 * `ToText` render it.
 */
#include "engine/text/Strings.h"

#include <fmt/format.h>

#include "engine/serial/NumberText.h"

namespace engine {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& c : result) {
    // The bytes of a multi-byte UTF-8 character all lie outside ASCII, so none is mistaken for a
    // letter.
    if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
  }
  return result;
}

// `inside` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside,
                                           std::span<const FormatArgument> arguments) {
  const size_t colon = inside.find(':');
  // "1:N0" gives index 1 and the number pattern "N0". An index that does not parse becomes -1 and
  // fails the same check as one with no argument.
  const int index = ParseInt32(inside.substr(0, colon)).value_or(-1);
  if (index < 0 || index >= std::ssize(arguments)) return {};
  return arguments[static_cast<size_t>(index)].ToText(colon == inside.npos ? "" : inside.substr(colon + 1));
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // The rest is added even when empty, so "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    // With no separator left, `end` is npos: `substr` cuts the huge count to what remains, and the
    // next search, from npos, ends the loop.
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever, so it leaves the text unchanged. Inserted text is not
  // searched again: "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
  std::string result;
  for (const char c : text) {
    // Unsigned, so that the bytes of non-ASCII characters count as above 126 and print as two
    // digits: "é" becomes "%c3%a9".
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 126 || reserved.find(c) != reserved.npos) {
      result += fmt::format("%{:02x}", byte);
    } else {
      result += c == ' ' ? '+' : c;
    }
  }
  return result;
}

// Goes by way of the text, so that 0.35f is rounded as 0.35 and not as 0.3499999940.
FormatArgument::FormatArgument(float number) : _text(NumberText(number)), _number(ParseDouble(_text)) {}

FormatArgument::FormatArgument(double number) : _text(NumberText(number)), _number(number) {}

// Only numbers heed the pattern: "{0:N0}" filled with the text "abc" gives "abc".
std::string FormatArgument::ToText(std::string_view numberPattern) const {
  return _number && !numberPattern.empty() ? FormatNumber(*_number, numberPattern) : _text;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const bool doubled = pattern.starts_with("{{") || pattern.starts_with("}}");
    const size_t close = !doubled && pattern[0] == '{' ? pattern.find('}') : pattern.npos;
    const auto filled =
        close == pattern.npos ? std::nullopt : FillPlaceholder(pattern.substr(1, close - 1), arguments);
    if (filled) {
      // The filled-in text is not scanned, so braces inside an argument stay as they are.
      result += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      // An unfilled "{" is copied alone and the scan goes on behind it, so "{5}" with one argument
      // comes out unchanged. "{{0}}" comes out as "{0}".
      result += pattern[0];
      pattern.remove_prefix(doubled ? 2 : 1);
    }
  }
  return result;
}

}  // namespace engine
