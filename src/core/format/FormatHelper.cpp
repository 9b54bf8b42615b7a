/*
 * Picks a formatter by name from one of three lists and lets it write the text. `OnEnable` fills
 * the lists, so a call made earlier finds no formatter and returns an empty string. The timer
 * overloads all narrow to the 32-bit one, which does the lookup.
 */
#include "core/format/FormatHelper.h"

#include "core/format/DefaultFormatters.h"

namespace moonmill {
namespace {

// The first match wins, so a later formatter with a name already listed is not reached. The
// fallback runs at most once, because the second pass already asks for the default name.
template <class Formatter>
const Formatter* PickFormatter(const std::vector<std::unique_ptr<Formatter>>& formatters,
                               std::string_view name) {
  for (const auto& formatter : formatters) {
    if (formatter->Name == name) return formatter.get();
  }
  if (name != DEFAULT_FORMATTER) return PickFormatter(formatters, DEFAULT_FORMATTER);
  engine::LogWarning("Default Formatter is null!");
  return nullptr;
}

}  // namespace

// An override that does not call this must add the default formatters itself.
void FormatHelper::InitializeFormatters() {
  _timeFormatters.push_back(std::make_unique<DefaultTimeFormatter>());
  _costFormatters.push_back(std::make_unique<DefaultCostFormatter>());
  _numberFormatters.push_back(std::make_unique<DefaultNumberFormatter>());
}

std::string FormatHelper::FormatNumber(double number, std::string_view formatterName) const {
  const auto* formatter = PickFormatter(_numberFormatters, formatterName);
  return formatter ? formatter->FormatNumber(number) : "";
}

std::string FormatHelper::FormatCost(const ICost* cost, std::string_view formatterName) const {
  const auto* formatter = PickFormatter(_costFormatters, formatterName);
  return formatter ? formatter->FormatCost(cost) : "";
}

std::string FormatHelper::FormatTimer(int32_t totalSeconds, std::string_view formatterName) const {
  const auto* formatter = PickFormatter(_timeFormatters, formatterName);
  return formatter ? formatter->FormatTimer(engine::TimeSpan::FromSeconds(totalSeconds)) : "";
}

std::string FormatHelper::FormatTimer(int64_t totalSeconds, std::string_view formatterName) const {
  // 4294967301 seconds, which is 2^32 + 5, show as 5 seconds.
  return FormatTimer(static_cast<int32_t>(totalSeconds), formatterName);
}

std::string FormatHelper::FormatTimer(double totalSeconds, std::string_view formatterName) const {
  return FormatTimer(engine::ToInt32(totalSeconds), formatterName);
}

}  // namespace moonmill
