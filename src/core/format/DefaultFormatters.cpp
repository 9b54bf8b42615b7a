/*
 * Turns numbers, durations and costs into the default texts. The cost formatter tries the two
 * sprite costs first, then goes by the kind of value that the cost reports, and calls itself for
 * the parts of a list. Sprite amounts go back through the shared `FormatHelper`, which must exist
 * by then.
 */
#include "core/format/DefaultFormatters.h"

#include <array>

#include "core/format/FormatHelper.h"
#include "data/costs/CurrencyCost.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"
#include "engine/ui/Localization.h"
#include "factory/idle/ResourceCost.h"

namespace moonmill {
namespace {

std::string BehindSprite(const std::string& key, double amount) {
  return engine::Format("<sprite name=\"{0}\">{1}", key, FormatHelper::Instance->FormatNumber(amount));
}

}  // namespace

std::string DefaultNumberFormatter::FormatNumber(double number) const {
  static constexpr std::array suffix{"", "k", "M", "B", "T", "q", "Q", "s", "S"};
  // Negative numbers end here too, whatever their size, and get no suffix.
  if (number <= STANDARD_NOTATION_MIN_VALUE) return engine::FormatNumber(number, "#,##0");

  double value = number;
  size_t divisions = 0;
  while (value >= 1000) {
    value /= 1000;
    // Eight divisions reach the last suffix, so 1e24 is "1S". A ninth, from 1e27 on, has none, and
    // the original number is written with an exponent. This also ends the loop for infinity.
    if (++divisions == suffix.size()) return engine::FormatNumber(number, "0.#e0");
  }
  const char* threeDigits = value >= 100 ? "###" : value >= 10 ? "##.#" : "#.##";
  return engine::FormatNumber(value, threeDigits) + suffix[divisions];
}

std::string ScientificNumberFormatter::FormatNumber(double number) const {
  return engine::FormatNumber(number, "0.#e0");
}

std::string DefaultTimeFormatter::FormatTimer(engine::TimeSpan timeLeft) const {
  if (timeLeft.TotalMinutes() < 1) return engine::Format("{0}s", timeLeft.Seconds());
  if (timeLeft.TotalHours() < 1) return engine::Format("{0}m {1}s", timeLeft.Minutes(), timeLeft.Seconds());
  // 3725 seconds are more than an hour and less than a day, so they give "1h 2m" and the last 5
  // seconds are dropped.
  if (timeLeft.TotalDays() < 1) return engine::Format("{0}h {1}m", timeLeft.Hours(), timeLeft.Minutes());
  return engine::Format("{0}d {1}h", timeLeft.Days(), timeLeft.Hours());
}

std::string DefaultCostFormatter::FormatCost(const ICost* cost) const {
  if (!cost) return engine::Localization::Get("Cost_free");
  if (const auto* currency = dynamic_cast<const CurrencyCost*>(cost))
    return BehindSprite(currency->CurrencyKey, currency->Amount);
  if (const auto* resource = dynamic_cast<const ResourceCost*>(cost))
    return BehindSprite(resource->ResourceKey, resource->Amount);

  // A real-money cost gives the store's own price text.
  const CostAmount amount = cost->GetCost();
  if (const auto* text = std::get_if<std::string>(&amount)) return *text;
  if (const auto* count = std::get_if<int32_t>(&amount)) return std::to_string(*count);
  if (const auto* number = std::get_if<double>(&amount)) return engine::NumberText(*number);
  // Parts may be of different classes, so each goes through the whole choice again. An empty list
  // gives empty text.
  std::vector<std::string> texts;
  if (const auto* parts = std::get_if<CostList>(&amount)) {
    for (const auto& part : *parts) texts.push_back(FormatCost(part.get()));
  }
  return engine::Join(texts, " ");
}

}  // namespace moonmill
