#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/UILocalize.h"
#include "tutorials/triggers/TutorialTrigger.h"

namespace moonmill {

// A character's speech bubble, whose next button completes the running stage.
class TutorialDialog : public engine::Component {
 public:
  engine::Ref<engine::UILocalize> Text;
  engine::Ref<engine::SceneObject> Tip;
  engine::Ref<TutorialTrigger> NextButton;
  float AnimationTime = 0;
  engine::Ease AnimationEase = engine::Ease::OutQuad;

  void Fields(engine::Archive& archive) override;

  virtual void Setup();
  // With a negative delay there is no next button.
  virtual void ShowDialog(const std::string& localizationKey, float nextDelay);
  virtual void HideDialog(const engine::Callback<>& callback);
  // Stretches the bubble's tip sideways; -1 mirrors it.
  virtual void UpdateTip(float value);

 private:
  engine::Routine ShowNext(float delay);

  engine::Vec3 _intialScale;
};

}  // namespace moonmill
