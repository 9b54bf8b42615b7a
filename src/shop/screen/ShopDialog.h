#pragma once

#include "core/layout/VerticalLayoutGroup.h"
#include "core/pools/ObjectPool.h"

namespace moonmill {

// A plain shop screen, which builds its sections the first time it can.
class ShopDialog : public engine::Component {
 public:
  // Holds the sections and the cards, each under its model's `PrefabName`.
  engine::Ref<ObjectPool> Pool;
  engine::Ref<VerticalLayoutGroup> Layout;

  void Fields(engine::Archive& archive) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void PopulateShop();
  virtual void RefreshShop() {}
  void AddSections(engine::Ref<engine::SceneObject> parent);

 private:
  bool _populated = false;
};

}  // namespace moonmill
