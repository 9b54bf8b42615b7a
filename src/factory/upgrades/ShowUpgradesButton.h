#pragma once

#include "engine/Kernel.h"
#include "factory/generators/GeneratorsModel.h"

namespace moonmill {

// Opens the upgrades dialog, and shows an arrow while an owned machine can be upgraded.
class ShowUpgradesButton : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> UpgradeArrow;

  void Fields(engine::Archive& archive) override;
  void ShowUpgrades();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void RefreshUpgradeArrow();

  // The level's, taken once they have loaded.
  GeneratorList _generators;
};

}  // namespace moonmill
