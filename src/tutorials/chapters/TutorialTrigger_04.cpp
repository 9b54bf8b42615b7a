/*
 * Turns events into rules while the trigger is enabled. Loading and the end of the unlock
 * animation can ask for the first rule, both subject to CanStart, while the dialog's showing asks
 * for the second without a check.
 */
#include "tutorials/chapters/TutorialTrigger_04.h"

#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"
#include "workers/floor/PockleUnlockedGeneratorAnimation.h"

namespace moonmill {

void TutorialTrigger_04::OnEnable() {
  ChapterTrigger::OnEnable();
  _whileEnabled.Add(DependencyManager::OnEverythingLoaded, this, [this] {
    if (CanStart()) FireRule(0);
  });
  _whileEnabled.Add(PockleUnlockedGeneratorAnimation::OnAnimationComplete, this, [this] {
    // CanStart is asked now and not again once the main layer has cleared.
    if (!_tutorialTriggered && CanStart()) FireOnceMainIsClear(0);
  });
  _whileEnabled.Add(TutorialsEvents::OnStageStarted, this,
                    [this](const std::string& tutorialId, const TutorialStageModel&) {
                      if (tutorialId == "04_Pockles") _tutorialTriggered = true;
                    });
  _whileEnabled.Add(PanelsEvents::OnPanelShown, this, [this](const PanelModel& panel, int) {
    if (panel.Config.PanelName == "PocklesDialog") FireRule(1);
  });
}

bool TutorialTrigger_04::CanStart() {
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  // The running name stays set between stages, so another tutorial has to end as a whole before
  // this one may start.
  return !tutorials.IsCompleted("04_Pockles") && PlayerManager::Instance->HasItem("pockle_3") &&
         tutorials.TutorialRunning().empty();
}

}  // namespace moonmill
