/*
 * Chooses a Pockle icon's badge afresh when the Pockles dialog starts to show, besides the moments
 * that the base handler covers; other panels are ignored.
 */
#include "workers/badges/GridItemPockleNotificationHandler.h"

#include "core/panels/PanelsEvents.h"
#include "workers/dialog/PocklesDialog.h"

namespace moonmill {

void GridItemPockleNotificationHandler::Subscribe() {
  PockleBadgeHandler::Subscribe();
  PanelsEvents::OnPanelStartShowing.Add(this, [this](const PanelModel& panel, int /*managerId*/) {
    if (panel.Config.PanelName == PocklesDialog::PanelName) TryNotifications();
  });
}

}  // namespace moonmill
