#pragma once

#include "core/panels/PanelModel.h"
#include "shop/catalogue/ShopModel.h"

namespace moonmill {

// Opens the dialog that describes a card's item, and hides when there is no description.
class ShopInfoButton : public engine::Component {
 public:
  moonmill::PanelBehavior PanelBehavior = moonmill::PanelBehavior::KeepInStack;
  engine::Ref<engine::SceneObject> Content;

  void Fields(engine::Archive& archive) override;
  void Initialize(const ShopItemModel& shopItemModel);
  void OnClick();

 private:
  ShopItemModel _shopItemModel;
};

}  // namespace moonmill
