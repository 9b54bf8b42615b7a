/*
 * Leads to the workshop through the map dialog instead of changing the state itself. On refresh,
 * the button's content and the upgrade button swap places: in the workshop only the latter shows,
 * and the layout ignores this button.
 */
#include "shell/navigation/WorkshopNavigationButton.h"

#include "progression/map/MapDialog.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/NavigationButton.h"

namespace moonmill {

void WorkshopNavigationButton::Fields(engine::Archive& archive) {
  NavigationButton::Fields(archive);
  archive("Content", Content);
  archive("UpgradeButton", UpgradeButton);
}

void WorkshopNavigationButton::OnClick() {
  if (!IsSelected()) MapDialog::Instance->GoToLevel(false);
}

void WorkshopNavigationButton::Refresh() {
  UpgradeButton->SetActive(IsSelected());
  Content->SetActive(!IsSelected());
  RebuildBar(IsSelected());
}

bool WorkshopNavigationButton::IsSelected() const {
  return GameStateManager::Instance->CurrentGameState() == GameState::WORKSHOP;
}

}  // namespace moonmill
