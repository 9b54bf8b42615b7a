#pragma once

#include "tutorials/stages/TutorialStage.h"

namespace moonmill {

// Opens on a close-up of the map, parts the clouds and draws back.
class TutorialStageMapIntro : public TutorialStage {
 public:
  float InitialZoom = 0;
  float FinalZoom = 0;
  float WaitUntilZoomout = 0;
  float ZoomOutDuration = 0;
  // From the start of the zoom to the end of the stage.
  float WaitTriggerTutorial = 0;

  void Fields(engine::Archive& archive) override;

  void Setup(const TutorialStageModel& model, const engine::Ref<TutorialTrigger>& trigger) override;

 private:
  void Begin() override;
  engine::Routine Play();
};

}  // namespace moonmill
