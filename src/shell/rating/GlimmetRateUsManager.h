#pragma once

#include <string>

#include "shell/navigation/GameStateManager.h"
#include "shell/rating/RateUsManager.h"

namespace moonmill {

// Asks on entering the floor once the map has been revealed, and after one Pockle's reveal. Only the
// configured prerequisites limit how often.
class GlimmetRateUsManager : public RateUsManager {
 public:
  static constexpr const char* RATE_POPUP_LAST_SHOWN = "RATE_POPUP_LAST_SHOWN";
  static constexpr const char* RATE_POPUP_TIMES_SHOWN = "RATE_POPUP_TIMES_SHOWN";

  static int TimesShowed();
  static void IncreaseTimesShowed();

  // Only reports a rating; it stores nothing.
  void SetRateStatus(int newRateStatus) override;
  void ShowRateUsPanel() override { ShowPanel(PanelBehavior::Queue); }
  void TryShowRateUs();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void GameStateChanged(GameState state);
  void PockleUnlocked(const std::string& pockleId);
  void RevealClosed();
  void QueueTry(int priority);

  bool _shouldShowInWorkshop = false;
};

}  // namespace moonmill
