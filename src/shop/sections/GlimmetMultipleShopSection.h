/*
 * Puts the section's cards under one parent object, and leaves title, timers and the making of
 * cards to `ShopSection`.
 */
#pragma once

#include "core/helpers/LogHelper.h"
#include "shop/sections/ShopSection.h"

namespace moonmill {

// The game's usual section. The shop screen lays it out.
class GlimmetMultipleShopSection : public ShopSection {
 public:
  engine::Ref<engine::SceneObject> ShopGridItemsParent;

  void Fields(engine::Archive& archive) override {
    ShopSection::Fields(archive);
    archive("ShopGridItemsParent", ShopGridItemsParent);
  }

  void Initialize(const ShopSectionModel& sectionModel, engine::Ref<ObjectPool> pool) override {
    // The base stores the model and the pool that `InstantiateItems` reads, so it has to run
    // first.
    ShopSection::Initialize(sectionModel, pool);
    if (!ShopGridItemsParent)
      return LogHelper::LogWarning("Unable to instantiate shop grid items. Null parent transform");
    InstantiateItems(ShopGridItemsParent);
  }
};

}  // namespace moonmill
