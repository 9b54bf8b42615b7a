#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace moonmill {

// Two to four numbers joined by dots. An absent number ranks below any present one: 1.2 is below 1.2.0.
struct Version {
  std::vector<int> Numbers;

  static std::optional<Version> Parse(std::string_view text);
  auto operator<=>(const Version&) const = default;
};

}  // namespace moonmill
