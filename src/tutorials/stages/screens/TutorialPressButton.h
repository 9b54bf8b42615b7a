#pragma once

#include "engine/tween/Tweens.h"
#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Waits for a button of its own panel, or for a time-out.
class TutorialPressButton : public TutorialStageWithPointer {
 public:
  // Grows to full size when the panel comes.
  engine::Ref<engine::SceneObject> Content;
  float AppearDuration = 0;
  engine::Ease AppearEase = engine::Ease::OutQuad;
  // No time-out unless above 0.
  float MaxStayTime = -1;
  int PanelManagerId = 0;

  void Fields(engine::Archive& archive) override;

  void FinishTutorialStep();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
