#pragma once

#include "core/format/Formatters.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// Turns numbers, durations and prices into text. An unknown formatter name means the default one.
class FormatHelper : public Singleton<FormatHelper> {
 public:
  // Plain text; a label marks the suffix (core/widgets/ShownAmount.h).
  std::string FormatNumber(double number, std::string_view formatterName = DEFAULT_FORMATTER) const;
  std::string FormatCost(const ICost* cost, std::string_view formatterName = DEFAULT_FORMATTER) const;
  std::string FormatCost(const std::shared_ptr<const ICost>& cost,
                         std::string_view formatterName = DEFAULT_FORMATTER) const {
    return FormatCost(cost.get(), formatterName);
  }
  std::string FormatTimer(int32_t totalSeconds, std::string_view formatterName = DEFAULT_FORMATTER) const;
  // Uses the low 32 bits.
  std::string FormatTimer(int64_t totalSeconds, std::string_view formatterName = DEFAULT_FORMATTER) const;
  // Drops the fraction.
  std::string FormatTimer(double totalSeconds, std::string_view formatterName = DEFAULT_FORMATTER) const;

 protected:
  void OnEnable() override { InitializeFormatters(); }
  virtual void InitializeFormatters();

  std::vector<std::unique_ptr<ITimeFormatter>> _timeFormatters;
  std::vector<std::unique_ptr<ICostFormatter>> _costFormatters;
  std::vector<std::unique_ptr<INumberFormatter>> _numberFormatters;
};

}  // namespace moonmill
