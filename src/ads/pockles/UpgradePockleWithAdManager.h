#pragma once

#include "core/startup/Singleton.h"

namespace moonmill {

// Now and then offers a level, for a video, to a Pockle at one of the three machines before the newest.
class UpgradePockleWithAdManager : public Singleton<UpgradePockleWithAdManager> {
 public:
  // With the Pockle's id. Whoever shows the offer calls `PockleAdUpgradeTimerExpired` when it ends.
  static inline engine::Event<std::string> OnPockleReadyForUpgradeAd;

  // Seconds.
  int32_t StayTime() const { return _stayTime; }
  void PockleAdUpgradeTimerExpired();
  void ResetPockleUpgradeIndex() { _pockleUpgradeIndex = 0; }

 private:
  static constexpr int MachinesScanned = 3;

  void OnEnable() override;
  void OnDisable() override;

  void Initialize();
  void PockleEarned();
  void TryToStart();
  void CheckForPockleAdUpgarde();
  static bool IsSystemEnabled();
  static bool Qualifies(const std::string& pockleId);

  // Where the next scan starts.
  int _pockleUpgradeIndex = 0;
  int32_t _cooldownTime = 0;
  int32_t _stayTime = 0;
  bool _initialized = false;
  bool _isShowingUpgradeWithAd = false;
};

}  // namespace moonmill
