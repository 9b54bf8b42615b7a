#pragma once

#include "shop/sequence/BaseSequentialModularBehavior.h"

namespace moonmill {

// Scales an object from one size to another, and then gives it back the size it had.
class ScaleRectTransformWithTween : public BaseSequentialModularBehavior {
 public:
  engine::Ref<engine::SceneObject> TargetRectTransform;
  float ScaleTransitionTime = 0;
  float FinalScale = 0;
  float InitialScale = 0;

  void Fields(engine::Archive& archive) override;

  bool Initialize() override;

 private:
  void Begin() override { TargetRectTransform->SetScale({InitialScale, InitialScale, 0}); }
  void Execution() override;
  void End() override { TargetRectTransform->SetScale(_restScale); }

  engine::Vec3 _restScale;
};

}  // namespace moonmill
