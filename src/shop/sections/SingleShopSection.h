#pragma once

#include "shop/sections/ShopSection.h"

namespace moonmill {

// Shows only the first of its items that has a card.
class SingleShopSection : public ShopSection {
 public:
  engine::Ref<engine::SceneObject> ShopItemParent;
  // The section goes once any of its items has been bought with real money.
  bool DisableIfPurchased = false;

  void Fields(engine::Archive& archive) override;
  void Initialize(const ShopSectionModel& sectionModel, engine::Ref<ObjectPool> pool) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void InstantiateItems(engine::Ref<engine::SceneObject> parent) override;
  void HideIfPurchased();

  bool _initialized = false;
};

}  // namespace moonmill
