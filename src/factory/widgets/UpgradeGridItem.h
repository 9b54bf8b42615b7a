/*
 * Ties one upgrade model to a row: populating the row stores the model and shows its name, and a
 * click buys the upgrade by that same name.
 */
#pragma once

#include "core/upgrades/UpgradesManager.h"
#include "engine/ui/Label.h"

namespace moonmill {

// A ready-made row that sells one of the `UpgradesManager`'s upgrades.
class UpgradeGridItem : public engine::Component {
 public:
  engine::Ref<engine::Label> UpgradeName;

  void Fields(engine::Archive& archive) override {
    archive("UpgradeName", UpgradeName);
    archive.Action("OnClick", &UpgradeGridItem::OnClick);
  }

  void PopulateUpgradeGridItem(std::shared_ptr<UpgradeModel> config) {
    _config = std::move(config);
    UpgradeName->SetText(_config->UpgradeName);
  }
  void OnClick() {
    // A click on a row that has not been populated does nothing.
    if (_config) UpgradesManager::Instance->BuyUpgrade(_config->UpgradeName);
  }

 private:
  std::shared_ptr<UpgradeModel> _config;
};

}  // namespace moonmill
