#include "core/format/FormatHelper.h"

#include "core/format/DefaultFormatters.h"

namespace moonmill {
namespace {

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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlphanumeric(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string FormatHelper::MarkSuffixes(std::string_view text) {
  static constexpr std::string_view Suffixes = "kMBTqQsS";
  static constexpr std::string_view Open = "<color=#FFC83D>", Close = "</color>";
  std::string marked;
  for (size_t i = 0; i < text.size(); ++i) {
    // Tags pass untouched, so that a sprite's name is never marked.
    if (text[i] == '<') {
      const size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        marked.append(text.substr(i, end + 1 - i));
        i = end;
        continue;
      }
    }
    const bool suffix = i > 0 && IsDigit(text[i - 1]) && Suffixes.find(text[i]) != std::string_view::npos &&
                        (i + 1 == text.size() || !IsAlphanumeric(text[i + 1]));
    if (suffix) marked.append(Open);
    marked.push_back(text[i]);
    if (suffix) marked.append(Close);
  }
  return marked;
}

void FormatHelper::InitializeFormatters() {
  _timeFormatters.push_back(std::make_unique<DefaultTimeFormatter>());
  _costFormatters.push_back(std::make_unique<DefaultCostFormatter>());
  _numberFormatters.push_back(std::make_unique<DefaultNumberFormatter>());
}

std::string FormatHelper::FormatNumber(double number, std::string_view formatterName) const {
  return MarkSuffixes(PlainNumber(number, formatterName));
}

std::string FormatHelper::PlainNumber(double number, std::string_view formatterName) const {
  const auto* formatter = PickFormatter(_numberFormatters, formatterName);
  return formatter ? formatter->FormatNumber(number) : "";
}

std::string FormatHelper::FormatCost(const ICost* cost, std::string_view formatterName) const {
  const auto* formatter = PickFormatter(_costFormatters, formatterName);
  return formatter ? MarkSuffixes(formatter->FormatCost(cost)) : "";
}

std::string FormatHelper::FormatTimer(int32_t totalSeconds, std::string_view formatterName) const {
  const auto* formatter = PickFormatter(_timeFormatters, formatterName);
  return formatter ? formatter->FormatTimer(engine::TimeSpan::FromSeconds(totalSeconds)) : "";
}

std::string FormatHelper::FormatTimer(int64_t totalSeconds, std::string_view formatterName) const {
  return FormatTimer(static_cast<int32_t>(totalSeconds), formatterName);
}

std::string FormatHelper::FormatTimer(double totalSeconds, std::string_view formatterName) const {
  return FormatTimer(engine::ToInt32(totalSeconds), formatterName);
}

}  // namespace moonmill
