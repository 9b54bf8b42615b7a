#pragma once

#include "engine/Kernel.h"
#include "progression/ProgressionManager.h"

namespace moonmill {

// Gum that is simply there or not, by whether a level has been cleared.
class BuildingGum : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> GumSprite;

  void Fields(engine::Archive& archive) override {
    archive("GumSprite", GumSprite);
    archive.Action("InitializeBuildingGum", &BuildingGum::InitializeBuildingGum);
  }

  // Only the first call counts.
  void InitializeBuildingGum(int levelNumber) {
    if (std::exchange(_alreadyInitialized, true)) return;
    GumSprite->SetActive(levelNumber >= ProgressionManager::Instance->GetCurrentProgressionLevelNumber());
  }

 private:
  bool _alreadyInitialized = false;
};

}  // namespace moonmill
