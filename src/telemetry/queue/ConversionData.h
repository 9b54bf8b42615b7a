#pragma once

#include "telemetry/module/AUserData.h"

namespace moonmill {

// Where the install came from, or that we have stopped waiting to hear. Either holds for every later launch.
class ConversionData : public AUserData {
 public:
  static constexpr const char* PLAYER_PREFS_KEY = "Analytics_Conversion_Data";

  void Fields(engine::Archive& archive) override;
  bool IsValid() const override;
  // The keys come from outside, so one that is already there is skipped.
  void Populate(AnalyticsParameters& properties) const override;

  bool HasReceivedData() const { return _hasConversionData; }
  bool CanTrack() const { return _hasConversionData || _hasTimedOut; }
  void SetConversionData(const std::string& json);
  void DoTimeout();

 private:
  bool _hasTimedOut = false;
  bool _hasConversionData = false;
  std::vector<std::string> _cachedConversionDataKeys;
  std::vector<std::string> _cachedConversionDataValues;
};

}  // namespace moonmill
