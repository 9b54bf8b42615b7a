/*
 * Finds the card on the dot's own object, then shows or hides the dot according to whether the
 * player has ever seen that card's decoration.
 */
#include "progression/decorations/DecorationGridItemNotificationDot.h"

#include "data/player/GlimmetPlayerManager.h"
#include "progression/decorations/DecorationGridItem.h"

namespace moonmill {

void DecorationGridItemNotificationDot::Initialize() {
  _decorationGridItem = Object().Get<DecorationGridItem>();
  CheckIfShouldShowNotification();
}

void DecorationGridItemNotificationDot::ShowNotification() {
  // Without a card the test stops before the id is read, and the dot is hidden.
  Notif->SetActive(_decorationGridItem && GlimmetPlayerManager::Instance->ItemHasNeverBeenSeen(
                                              _decorationGridItem->GetDecorationId()));
}

}  // namespace moonmill
