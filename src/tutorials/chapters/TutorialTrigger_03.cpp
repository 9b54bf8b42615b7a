/*
 * Checks at each piece eaten whether the frenzy tutorial can be asked for: the frenzy button must
 * be active, the main and front layers empty and at least one task completed. After a restart
 * between the tap and frenzy tutorials, a low bottle and the meter are topped up and the same
 * check is made.
 */
#include "tutorials/chapters/TutorialTrigger_03.h"

#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "factory/frenzy/Rage.h"
#include "factory/machines/GlimmetGenerator.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/chapters/TopUpBottle.h"

namespace moonmill {

void TutorialTrigger_03::OnCreate() {
  GlimmetGenerator::OnGlimmetEaten.Add(this, &TutorialTrigger_03::PieceEaten);
  TutorialsEvents::OnStageStarted.Add(this, [this](const std::string& tutorialId, const TutorialStageModel&) {
    // Set by the stage's start and not by the request, so a request that came to nothing is
    // repeated at the next piece.
    if (tutorialId == "03_Rage") _tutorialTriggered = true;
  });
  DependencyManager::OnEverythingLoaded.Add(this, &TutorialTrigger_03::RefillAfterRestart);
  GlimmetRevealPanel::OnRevealClosed.Add(this, [this] { FireRule(2); });
}

void TutorialTrigger_03::RefillAfterRestart() {
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  if (!tutorials.IsCompleted("02_Tap") || tutorials.IsCompleted("03_Rage") ||
      MainBottle().GetFillPercentage() >= 0.2f)
    return;
  Rage::Instance->AddGlimmetToRage(100, false);
  // Aims at half the bottle plus 15: a size of 100 holding 10 asks for 55.
  TopUpBottle(MainBottle().CurrentBottleSize() / 2 - MainBottle().CurrentAmountDropsInBottle() + 15);
  PieceEaten();
}

void TutorialTrigger_03::PieceEaten() {
  if (_tutorialTriggered || TutorialsManager::Instance->IsCompleted("03_Rage")) return;
  // A missing Rage counts as a meter that is not full.
  const bool meterIsFull = Rage::Instance && Rage::Instance->ButtonFrenzy->ActiveSelf();
  if (meterIsFull && MainIsClear() && FrontIsClear() &&
      PlayerManager::Instance->GetCounter("TasksCompleted") > 0)
    FireRule(0);
}

}  // namespace moonmill
