#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/format/Formatters.h"

namespace moonmill {

// Amounts as a label shows them. The formatters give plain text, for logs, notifications and analytics; a
// label draws the suffix of each abbreviated amount ("227Q", "21s") in a colour of its own, because in our
// font a Q reads as a 0, and an s as seconds.

// Marks each suffix in `text`, leaving tags alone. Marking twice changes nothing.
std::string MarkSuffixes(std::string_view text);
// `FormatHelper::FormatNumber`, marked.
std::string ShownNumber(double number, std::string_view formatterName = DEFAULT_FORMATTER);
// `FormatHelper::FormatCost`, marked.
std::string ShownCost(const ICost* cost, std::string_view formatterName = DEFAULT_FORMATTER);
inline std::string ShownCost(const std::shared_ptr<const ICost>& cost,
                             std::string_view formatterName = DEFAULT_FORMATTER) {
  return ShownCost(cost.get(), formatterName);
}

}  // namespace moonmill
