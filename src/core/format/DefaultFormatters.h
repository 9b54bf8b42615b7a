#pragma once

#include "core/format/Formatters.h"

namespace moonmill {

// Three digits and a suffix: "999", "1.23k", "45.6M", and "1e27" when the suffixes run out.
class DefaultNumberFormatter : public INumberFormatter {
 public:
  static constexpr int STANDARD_NOTATION_MIN_VALUE = 999;

  explicit DefaultNumberFormatter(std::string name = DEFAULT_FORMATTER) : INumberFormatter(std::move(name)) {}
  std::string FormatNumber(double number) const override;
};

// "1.5e3".
class ScientificNumberFormatter : public INumberFormatter {
 public:
  ScientificNumberFormatter() : INumberFormatter("Scientific") {}
  std::string FormatNumber(double number) const override;
};

// The two largest units: "59s", "1h 2m".
class DefaultTimeFormatter : public ITimeFormatter {
 public:
  DefaultTimeFormatter() : ITimeFormatter(DEFAULT_FORMATTER) {}
  std::string FormatTimer(engine::TimeSpan timeLeft) const override;
};

// An amount behind its inline sprite, or the store's price.
class DefaultCostFormatter : public ICostFormatter {
 public:
  DefaultCostFormatter() : ICostFormatter(DEFAULT_FORMATTER) {}
  std::string FormatCost(const ICost* cost) const override;
};

}  // namespace moonmill
