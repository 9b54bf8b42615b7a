/*
 * Enables the watch button while the stack has room, and on a press either grants the bonus at
 * once to a player free of ads or tracks the press and hands over to WatchAdButton.
 */
#include "ads/stack/GlimmetAdBonusButton.h"

#include "ads/stack/AdBonusManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "data/player/GlimmetPlayerManager.h"

namespace moonmill {

void GlimmetAdBonusButton::RefreshButton() {
  WatchButton->Interactable = AdBonusManager::Instance->CanWatchMoreAds();
}

bool GlimmetAdBonusButton::WatchAd() {
  if (GlimmetPlayerManager::Instance->IsPlayerFreeOfAds()) {
    GiveBonus();
    return true;
  }
  AnalyticsManager::Instance->TrackCustomEvent("POPUP_POPUP_PRESSED",
                                               {{"type", "StackableAdDialog"}, {"result", "watched"}});
  return WatchAdButton::WatchAd();
}

}  // namespace moonmill
