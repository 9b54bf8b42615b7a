/*
 * Shows its content only for cards with a localized description, and on a click opens the info
 * dialog and hands it the card.
 */
#include "shop/info/ShopInfoButton.h"

#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "engine/ui/Localization.h"
#include "shop/info/ShopInfoDialog.h"

namespace moonmill {

void ShopInfoButton::Fields(engine::Archive& archive) {
  archive("PanelBehavior", PanelBehavior);
  archive("Content", Content);
  archive.Action("OnClick", &ShopInfoButton::OnClick);
}

void ShopInfoButton::Initialize(const ShopItemModel& shopItemModel) {
  // Kept as a copy, because the click comes later, when the caller's model may be gone.
  _shopItemModel = shopItemModel;
  Content->SetActive(engine::Localization::Exists("InfoDialog_Description_" + shopItemModel.Id));
}

void ShopInfoButton::OnClick() {
  const auto fill = [this](PanelGameObject* panel) {
    // A panel without a ShopInfoDialog component is opened but not filled.
    if (const auto dialog = panel->Object().Get<ShopInfoDialog>()) dialog->Initialize(_shopItemModel);
  };
  // A card can choose another panel through "InfoDialogType" in its Data.
  PanelsEvents::ShowPanel(_shopItemModel.Data.GetOr("InfoDialogType", "ShopInfoDialog").ToText(),
                          PanelBehavior, {this, fill});
}

}  // namespace moonmill
