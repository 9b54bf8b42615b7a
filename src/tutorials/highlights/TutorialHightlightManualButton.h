#pragma once

#include "tutorials/TutorialStageModel.h"
#include "tutorials/highlights/TutorialHighlightItem.h"

namespace moonmill {

// Lifts one machine's collect button as soon as a stage starts, without waiting for the overlay.
class TutorialHightlightManualButton : public engine::Component {
 public:
  std::string TutorialId;
  std::string StageId;
  engine::Ref<TutorialHighlightItem> HighlightedItem;
  // The machine that the stage is about.
  std::string GeneratorName;

  void Fields(engine::Archive& archive) override;

  // Names the machine that this button belongs to.
  void InitializeTutorialHighlight(const std::string& name) { _generatorName = name; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StageStarted(const std::string& tutorialId, const TutorialStageModel& stage);

  std::string _generatorName;
  bool _triggered = false;
};

}  // namespace moonmill
