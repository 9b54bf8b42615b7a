#pragma once

#include "engine/Kernel.h"
#include "progression/ProgressionManager.h"
#include "progression/buildings/MapBuilding.h"
#include "progression/map/MapDialog.h"
#include "tutorials/stages/map/CenterMapOn.h"

namespace moonmill {

// On a stage's panel: brings the part of the map that the stage speaks of into view. Without a name, that is
// the building of the level being played.
class TutorialCenterMap : public engine::Component {
 public:
  std::string ObjectName;

  void Fields(engine::Archive& archive) override { archive("ObjectName", ObjectName); }

 private:
  void OnEnable() override {
    if (!ObjectName.empty()) return CenterMapOn(ObjectName, Seconds);
    const int level = ProgressionManager::Instance->GetCurrentProgressionLevelNumber();
    if (const auto building = MapDialog::Instance->TryGetMapBuildingByLevel(level)) {
      MapPanAndZoom::Instance->CenterOnPosition(building->Object().WorldPosition(), Seconds, 0,
                                                engine::Ease::Linear);
    }
  }

  static constexpr float Seconds = 0.7f;
};

}  // namespace moonmill
