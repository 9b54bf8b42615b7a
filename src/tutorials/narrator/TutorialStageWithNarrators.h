#pragma once

#include "core/panels/PanelModel.h"
#include "tutorials/narrator/NarratorConfig.h"
#include "tutorials/stages/TutorialStage.h"

namespace moonmill {

// A stage that is a conversation.
class TutorialStageWithNarrators : public TutorialStage {
 public:
  NarratorLines Configs;
  int PanelsManagerId = FrontLayer;
  // Completes a moment after the dialog has hidden, when the manager takes a Back again.
  bool UseCoroutine = false;

  void Fields(engine::Archive& archive) override;

  void Setup(const TutorialStageModel& model, const engine::Ref<TutorialTrigger>& trigger) override;
  void StageShown() override;

 protected:
  // For a stage whose lines are fixed in code.
  virtual void SetupConfig() {}

 private:
  void PanelHidden(const PanelModel& panel, int panelManagerId);
};

// Introduces the decorations.
class TutorialStage_07_00 : public TutorialStageWithNarrators {
 private:
  void SetupConfig() override;
};

}  // namespace moonmill
