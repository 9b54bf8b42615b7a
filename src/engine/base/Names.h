#pragma once

#include <array>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

// A class's name without its outermost namespace: "Lantern", or "sdk.Lantern" from an inner one.
const std::string& TypeName(const std::type_info& type);

namespace detail {

inline constexpr int FirstNamedValue = -1;
inline constexpr int NamedValues = 66;

// The compiler spells this function "... [Value = space::Colour::Red]", or "... [Value = (space::Colour)7]"
// when the value has no name.
template <auto Value>
consteval std::string_view SpelledName() {
  std::string_view text = std::source_location::current().function_name();
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(": )") + 1);
  return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto EnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
  return std::array{SpelledName<static_cast<Enum>(Index + FirstNamedValue)>()...};
}(std::make_integer_sequence<int, NamedValues>());

}  // namespace detail

// The name of a value of an `enum class`, for values from -1 to 64; any other gives its number.
template <class Enum>
std::string EnumName(Enum value) {
  const long index = static_cast<long>(value) - detail::FirstNamedValue;
  const bool named = index >= 0 && index < detail::NamedValues && !detail::EnumNames<Enum>[index].empty();
  return named ? std::string(detail::EnumNames<Enum>[index]) : std::to_string(static_cast<long>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (int index = 0; index < detail::NamedValues && !name.empty(); ++index) {
    if (detail::EnumNames<Enum>[index] == name) return static_cast<Enum>(index + detail::FirstNamedValue);
  }
  return std::nullopt;
}

}  // namespace engine
