#pragma once

#include "shell/dialogs/MoveUIToFront.h"
#include "tutorials/stages/TutorialStage.h"
#include "tutorials/tips/QuickTipsDialog.h"

namespace moonmill {

// A stage that is over when its tip has been tapped away.
class TutorialQuicktips : public TutorialStage {
 public:
  engine::Ref<QuickTipsDialog> Dialog;

  void Fields(engine::Archive& archive) override {
    TutorialStage::Fields(archive);
    archive("Dialog", Dialog);
  }

  void Setup(const TutorialStageModel& model, const engine::Ref<TutorialTrigger>& trigger) override {
    TutorialStage::Setup(model, trigger);
    Dialog->InitializeQuickTips({this, &TutorialQuicktips::HandleStageCompletion});
  }
};

// A tip about the tasks, which stand in front meanwhile.
class Tutorial_05_05 : public TutorialQuicktips {
 public:
  void StageShown() override { MoveUIToFront::OnBringToFront.Raise("tasks"); }

  void HandleStageCompletion() override {
    MoveUIToFront::OnPutBack.Raise("tasks");
    TutorialQuicktips::HandleStageCompletion();
  }

 private:
  // After a skip there is no completion.
  void OnDisable() override {
    TutorialQuicktips::OnDisable();
    MoveUIToFront::OnPutBack.Raise("tasks");
  }
};

}  // namespace moonmill
