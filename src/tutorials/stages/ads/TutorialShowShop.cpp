/*
 * Chains three events: the named stage of this tutorial starts, the next reveal closes, then the
 * starter pack panel is shown and the stage completes.
 */
#include "tutorials/stages/ads/TutorialShowShop.h"

#include "core/panels/PanelsEvents.h"
#include "shop/offers/StarterPackDialog.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void TutorialShowShop::Fields(engine::Archive& archive) {
  TutorialStage::Fields(archive);
  archive("StageName", StageName);
}

void TutorialShowShop::OnEnable() {
  TutorialStage::OnEnable();
  _whileEnabled.Add(TutorialsEvents::OnStageStarted, this, &TutorialShowShop::StageStarted);
}

void TutorialShowShop::StageStarted(const std::string& tutorialId, const TutorialStageModel& stage) {
  if (tutorialId != TutorialId || stage.Name != StageName) return;
  // Subscribed only now, so a reveal that closes before the named stage starts does not count.
  _whileEnabled.Add(GlimmetRevealPanel::OnRevealClosed, this, &TutorialShowShop::RevealClosed);
}

void TutorialShowShop::RevealClosed() {
  // Dropped first, so that a later reveal cannot show the pack again.
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  PanelsEvents::ShowPanel("StarterPackDialog", PanelBehavior::RemoveFromStack, [](PanelGameObject* panel) {
    panel->Object().Get<StarterPackDialog>()->SendAnalyticsEvent("ftue_popup");
  });
  HandleStageCompletion();
}

}  // namespace moonmill
