#pragma once

#include "tutorials/stages/TutorialStage.h"

namespace moonmill {

// Offers the starter pack when the next reveal closes.
class TutorialShowShop : public TutorialStage {
 public:
  std::string StageName;

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;
  void StageStarted(const std::string& tutorialId, const TutorialStageModel& stage);
  void RevealClosed();
};

}  // namespace moonmill
