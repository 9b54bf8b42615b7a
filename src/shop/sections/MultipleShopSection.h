#pragma once

#include "core/layout/LayoutGroup.h"
#include "shop/sections/ShopSection.h"

namespace moonmill {

// A section whose cards lie in a layout group, which it lays out itself.
class MultipleShopSection : public ShopSection {
 public:
  engine::Ref<LayoutGroup> SectionLayout;
  engine::Ref<LayoutGroup> OffersLayout;

  void Fields(engine::Archive& archive) override {
    ShopSection::Fields(archive);
    archive("SectionLayout", SectionLayout);
    archive("OffersLayout", OffersLayout);
  }

  void Initialize(const ShopSectionModel& sectionModel, engine::Ref<ObjectPool> pool) override {
    ShopSection::Initialize(sectionModel, pool);
    InstantiateItems(&OffersLayout->Object());
    OffersLayout->Rebuild();
    SectionLayout->Rebuild();
  }
};

}  // namespace moonmill
