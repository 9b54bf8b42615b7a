/*
 * Handles a tap that leads into the shop, by selecting the shop's tab first and then scrolling to
 * the configured section if the shop is open.
 */
#include "shop/screen/GoToShopSectionButton.h"

#include "core/panels/PanelsManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/navigation/NavigationHud.h"
#include "shop/screen/GlimmetShopDialog.h"
#include "shop/screen/ShopNavigationButton.h"

namespace moonmill {

void GoToShopSectionButton::Fields(engine::Archive& archive) {
  archive("ShopSectionId", ShopSectionId);
  archive("Origin", Origin);
  archive.Action("OnClick", &GoToShopSectionButton::OnClick);
}

void GoToShopSectionButton::OnClick() {
  const auto bar = NavigationHud::Instance;
  if (!bar->IsButtonOfTypeActive<ShopNavigationButton>() ||
      PanelManagerInstance::Instance->MainPanelManager->GetActivePanel())
    return;
  // Must come before the IsDialogOpen check, which lets the scroll go ahead only if the shop is
  // open by the time this call returns.
  bar->SelectButtonOfType<ShopNavigationButton>();
  // A locked shop stays shut, and must not be reported as shown.
  const auto shop = GlimmetShopDialog::Instance;
  if (shop->IsDialogOpen()) shop->ScrollToSection(ShopSectionId, Origin);
}

}  // namespace moonmill
