/*
 * Completes in one of two ways, chosen by IsTriggerAd when the stage is enabled. With the flag, it
 * waits for the ad offer to be shown and then for the main panel manager to have no active panel.
 * Without it, the offer becoming ready to hide completes the stage and settles how the tutorial
 * goes on.
 */
#include "tutorials/stages/ads/TutorialWatchAdNonGameplay.h"

#include "ads/adhoc/AdhocAdManager.h"
#include "core/panels/PanelsEvents.h"
#include "core/panels/PanelsManager.h"
#include "factory/generators/GeneratorManager.h"
#include "progression/ProgressionManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/chapters/TutorialTrigger_05.h"

namespace moonmill {

void TutorialWatchAdNonGameplay::Fields(engine::Archive& archive) {
  TutorialStageWithPointer::Fields(archive);
  archive("IsTriggerAd", IsTriggerAd);
}

void TutorialWatchAdNonGameplay::OnEnable() {
  TutorialStageWithPointer::OnEnable();
  if (IsTriggerAd)
    return _whileEnabled.Add(AdhocAdManager::OnAdhocAdShown, this, &TutorialWatchAdNonGameplay::OfferShown);
  _whileEnabled.Add(AdhocAdManager::OnAdhocAdReadyToBeHidden, this,
                    &TutorialWatchAdNonGameplay::OfferLeaving);
}

void TutorialWatchAdNonGameplay::OfferShown() {
  AdhocAdManager::OnAdhocAdShown.RemoveAll(this);
  _whileEnabled.Add(PanelsEvents::OnPanelHidden, this, &TutorialWatchAdNonGameplay::CompleteOnceNothingShows);
  // Tried at once as well, because if no panel is open there may be no hide event to wait for.
  CompleteOnceNothingShows();
}

void TutorialWatchAdNonGameplay::CompleteOnceNothingShows() {
  if (PanelManagerInstance::Instance->MainPanelManager->GetActivePanel()) return;
  PanelsEvents::OnPanelHidden.RemoveAll(this);
  HandleStageCompletion();
}

void TutorialWatchAdNonGameplay::OfferLeaving() {
  HandleStageCompletion();
  PanelsEvents::Back(FrontLayer);
  OnTutorialWatchedAd.Raise();
  // At level number 0 with no generator_3 the trigger is raised; with one owned, or at level
  // number 1, stages 05_03 and 05_04 are marked completed instead.
  const bool hasMachineToBuy = GeneratorManager::Instance->GetGeneratorAmount("generator_3") == 0 &&
                               ProgressionManager::Instance->GetCurrentProgressionLevelNumber() == 0;
  if (hasMachineToBuy) return TutorialTrigger_05::OnTriggerModel.Raise(2);
  for (const char* stage : {"05_03", "05_04"}) TutorialsManager::Instance->StageCompleted("05_Ads", stage);
}

}  // namespace moonmill
