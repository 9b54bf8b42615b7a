#pragma once

#include "engine/Kernel.h"

namespace moonmill {

enum class TutorialTriggerType {
  OnEnable,
  OnDisable,
  OnStart,
  OnDestroy,
  OnClick,
  OnEnter,
  OnPanelHidden,
  OnPanelShown,
  Other,  // fired by a subclass's own code
  OnEverythingLoaded,
};

enum class TutorialAction { StartStage, CompleteStage, SkipTutorial };

// One rule of a trigger.
struct TutorialTriggerModel {
  std::string TutorialId;
  std::string StageName;
  TutorialTriggerType TriggerType = TutorialTriggerType::OnEnable;
  TutorialAction Action = TutorialAction::StartStage;
  // Also fires when its stage becomes ready, and whenever any tutorial ends.
  bool ListenForRetriggers = true;
  // Real seconds. The frames count only without them.
  float TriggerAfterSeconds = 0;
  int TriggerAfterFrames = 0;

  void Fields(engine::Archive& archive) {
    archive("TutorialId", TutorialId);
    archive("StageName", StageName);
    archive("TriggerType", TriggerType);
    archive("Action", Action);
    archive("ListenForRetriggers", ListenForRetriggers);
    archive("TriggerAfterSeconds", TriggerAfterSeconds);
    archive("TriggerAfterFrames", TriggerAfterFrames);
  }
};

}  // namespace moonmill
