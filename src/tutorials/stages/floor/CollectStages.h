/*
 * Two stages that complete on any collected task or any claimed milestone, without looking at
 * which one it was.
 */
#pragma once

#include "core/panels/PanelsEvents.h"
#include "progression/ProgressionManager.h"
#include "progression/tasks/TasksManager.h"
#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Waits until any task is collected.
class TutorialCollectTask : public TutorialStageWithPointer {
 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    // Has its own handler instead of CompleteOn because it must also go back on the front layer
    // once the stage is completed.
    _whileEnabled.Add(TasksManager::OnTaskCollected, this, [this] {
      HandleStageCompletion();
      PanelsEvents::Back(FrontLayer);
    });
  }
};

// Waits until any milestone is claimed.
class TutorialCollectMilestone : public TutorialStageWithPointer {
 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    CompleteOn(ProgressionManager::OnMilestoneClaimed);
  }
};

}  // namespace moonmill
