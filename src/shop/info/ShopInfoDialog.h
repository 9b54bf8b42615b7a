#pragma once

#include "engine/ui/Label.h"
#include "shop/catalogue/ShopModel.h"

namespace moonmill {

// Describes a shop item, and lists what is in it when it is a bundle.
class ShopInfoDialog : public engine::Component {
 public:
  engine::Ref<engine::Label> TitleText;
  engine::Ref<engine::Label> SubtitleText;
  engine::Ref<engine::Label> DescriptionText;
  engine::Ref<engine::SceneObject> GridItemsContainer;

  void Fields(engine::Archive& archive) override;
  void Initialize(const ShopItemModel& shopItemModel);

 private:
  void OnDisable() override { ClearGridItems(); }
  void ListContents(const std::string& itemName);
  void ClearGridItems();

  std::vector<engine::Ref<engine::SceneObject>> _gridItems;
};

}  // namespace moonmill
