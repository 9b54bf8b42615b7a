#pragma once

#include "engine/Kernel.h"

namespace moonmill {

struct TutorialStageModel {
  // Also the name of the panel that shows the stage.
  std::string Name;
  // Completing it saves the tutorial's progress.
  bool IsMilestone = false;
  bool UseOverlay = true;
  bool OverridePanelManagerId = false;
  int OverridenPanelManagerId = 0;

  void Fields(engine::Archive& archive) {
    archive.Asset<engine::Prefab>("Name", Name);
    archive("IsMilestone", IsMilestone);
    archive("UseOverlay", UseOverlay);
    archive("OverridePanelManagerId", OverridePanelManagerId);
    archive("OverridenPanelManagerId", OverridenPanelManagerId);
  }
};

// What is saved of one tutorial.
struct TutorialProgressModel {
  std::string TutorialId;
  // The stage counter, not a name.
  int CurrentStage = 0;

  void Fields(engine::Archive& archive) {
    archive("TutorialId", TutorialId);
    archive("CurrentStage", CurrentStage);
  }
};

}  // namespace moonmill
