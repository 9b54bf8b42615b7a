#pragma once

#include "engine/Kernel.h"
#include "tutorials/TutorialStageModel.h"

namespace moonmill {

class TutorialTrigger;

// On a stage's panel: reports the stage completed, or its tutorial skipped.
class TutorialStage : public engine::Component {
 public:
  std::string TutorialId;

  void Fields(engine::Archive& archive) override { archive("TutorialId", TutorialId); }

  // Just before the panel shows.
  virtual void Setup(const TutorialStageModel& model, const engine::Ref<TutorialTrigger>& trigger);
  virtual void StageShown() {}
  virtual void HandleStageCompletion();
  virtual void HandleTutorialSkipped();

 protected:
  // Overrides call these first.
  void OnEnable() override;
  void OnDisable() override;

  std::optional<TutorialStageModel> _model;
  engine::Ref<TutorialTrigger> _trigger;

 private:
  bool Is(const std::string& tutId, const std::string& stageName) const;
  void CompleteStage(const std::string& tutId, const std::string& stageName);
  void SkipTutorial(const std::string& tutId, const std::string& stageName);
};

}  // namespace moonmill
