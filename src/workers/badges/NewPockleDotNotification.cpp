/*
 * Lets the base dot act only while the icon's Pockle has never been seen, taking the id from the
 * icon once, in `Initialize`.
 */
#include "workers/badges/NewPockleDotNotification.h"

#include "data/player/GlimmetPlayerManager.h"
#include "workers/cards/PockleIconGridItem.h"

namespace moonmill {

void NewPockleDotNotification::Initialize() {
  _pockleId = Object().Get<PockleIconGridItem>()->GetPockleId();
  CheckIfShouldShowNotification();
}

bool NewPockleDotNotification::IsNew() const {
  return !_pockleId.empty() && GlimmetPlayerManager::Instance->ItemHasNeverBeenSeen(_pockleId);
}

void NewPockleDotNotification::CheckIfShouldShowNotification() {
  if (IsNew()) {
    InGameNotificationDot::CheckIfShouldShowNotification();
  } else {
    DisableNotification();
  }
}

// Tests again, because `ShowNotification` comes straight here without the check above.
void NewPockleDotNotification::EnableNotification() {
  if (IsNew()) InGameNotificationDot::EnableNotification();
}

}  // namespace moonmill
