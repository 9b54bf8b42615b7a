#pragma once

#include "engine/tween/Tweens.h"
#include "tutorials/stages/TutorialStageWithPointerGameplay.h"

namespace moonmill {

// Waits for the first purchase of a machine. It never completes for one that is already owned.
class TutorialUnlockGenerator : public TutorialStageWithPointerGameplay {
 public:
  std::string StageName;
  std::string GeneratorName;
  bool ScrollToGenerator = false;
  float ScrollTime = 0.3f;
  engine::Ease ScrollEase = engine::Ease::Linear;

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;
  void HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePos) override;
  void StageStarted(const std::string& tutorialId, const TutorialStageModel& stage);
  void FirstPurchase(const std::string& generatorName);
  void RevealClosed();
};

}  // namespace moonmill
