#include "progression/decorations/DecorationGridItemNotificationDot.h"

#include "progression/decorations/DecorationGridItem.h"
#include "data/player/GlimmetPlayerManager.h"

namespace moonmill {

void DecorationGridItemNotificationDot::Initialize() {
  _decorationGridItem = Object().Get<DecorationGridItem>();
  CheckIfShouldShowNotification();
}

void DecorationGridItemNotificationDot::ShowNotification() {
  Notif->SetActive(_decorationGridItem && GlimmetPlayerManager::Instance->ItemHasNeverBeenSeen(_decorationGridItem->GetDecorationId()));
}

}  // namespace moonmill
