/*
 * Shows the narrators' dialog on top of the stage and treats the hiding of a panel in the same
 * panel manager as the end of the conversation. The dialog gets an empty callback, so completion
 * comes through OnPanelHidden alone.
 */
#include "tutorials/narrator/TutorialStageWithNarrators.h"

#include "core/panels/PanelsEvents.h"
#include "tutorials/narrator/NarratorDialog.h"

namespace moonmill {

void TutorialStageWithNarrators::Fields(engine::Archive& archive) {
  TutorialStage::Fields(archive);
  archive("Configs", Configs);
  archive("PanelsManagerId", PanelsManagerId);
  archive("UseCoroutine", UseCoroutine);
}

void TutorialStageWithNarrators::Setup(const TutorialStageModel& model,
                                       const engine::Ref<TutorialTrigger>& trigger) {
  TutorialStage::Setup(model, trigger);
  // Runs after the archived fields are loaded, so lines set in code replace any archived ones.
  SetupConfig();
}

void TutorialStageWithNarrators::StageShown() {
  // This stage's own panel is hidden meanwhile, so the subscription must outlast being disabled.
  const auto prepare = [this](PanelGameObject* panel) {
    PanelsEvents::OnPanelHidden.Add(this, &TutorialStageWithNarrators::PanelHidden);
    if (const auto dialog = panel->Object().Get<NarratorDialog>())
      dialog->InitializeNarrators(Configs, {}, PanelsManagerId);
  };
  PanelsEvents::ShowPanel(NarratorDialog::PanelName, PanelBehavior::KeepInStack, {this, prepare}, {},
                          PanelsManagerId);
}

void TutorialStageWithNarrators::PanelHidden(const PanelModel& /*panel*/, int panelManagerId) {
  // Panels of other managers don't matter, and the subscription stays in place for them.
  if (panelManagerId != PanelsManagerId) return;
  // Dropped before completing, so that the next panel to hide can't complete the stage again.
  PanelsEvents::OnPanelHidden.RemoveAll(this);
  if (!UseCoroutine) return HandleStageCompletion();
  CallAfter(0.03, &TutorialStageWithNarrators::HandleStageCompletion);
}

void TutorialStage_07_00::SetupConfig() {
  // Ends with a spoken line, as the dialog needs. The entrance before it has no delay.
  Configs = {NarratorSays("FTUE_dialog_13", "idle"), NarratorSays("FTUE_dialog_14", "idle"),
             NarratorSays("FTUE_dialog_15", "idle"), std::make_shared<ShowSpider>(),
             SpiderSays("FTUE_dialog_16", "idle")};
}

}  // namespace moonmill
