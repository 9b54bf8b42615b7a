#pragma once

#include "core/layout/LayoutGroup.h"

namespace moonmill::sdk {

// A ready-made list of the `UpgradesManager`'s upgrades.
class UpgradesDialog : public engine::Component {
 public:
  engine::Ref<moonmill::LayoutGroup> LayoutGroup;
  // Has an `UpgradeGridItem` on its root.
  engine::Prefab RowTemplate;

  void Fields(engine::Archive& archive) override;
  void PopulateUpgardes();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill::sdk
