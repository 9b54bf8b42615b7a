#pragma once

#include "core/format/Formatters.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// Turns numbers, durations and prices into text. An unknown formatter name means the default one.
class FormatHelper : public Singleton<FormatHelper> {
 public:
  // The formatter's text with its suffix marked up (see `MarkSuffixes`), for a label.
  std::string FormatNumber(double number, std::string_view formatterName = DEFAULT_FORMATTER) const;
  // The formatter's text as it stands, for a log line or for text that is cut before it is drawn.
  std::string PlainNumber(double number, std::string_view formatterName = DEFAULT_FORMATTER) const;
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

  // Draws the suffix of each abbreviated amount ("227Q", "21s") in a colour of its own: in our font a Q reads
  // as a 0, and an s as seconds. Marking twice changes nothing.
  static std::string MarkSuffixes(std::string_view text);

 protected:
  void OnEnable() override { InitializeFormatters(); }
  virtual void InitializeFormatters();

  std::vector<std::unique_ptr<ITimeFormatter>> _timeFormatters;
  std::vector<std::unique_ptr<ICostFormatter>> _costFormatters;
  std::vector<std::unique_ptr<INumberFormatter>> _numberFormatters;
};

}  // namespace moonmill
