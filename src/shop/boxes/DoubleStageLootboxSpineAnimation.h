#pragma once

#include "shop/boxes/LootboxSpineAnimation.h"

namespace moonmill {

// A closed box that one tap opens and the next puts away.
class DoubleStageLootboxSpineAnimation : public LootboxSpineAnimation {
 public:
  engine::Ref<engine::SceneObject> Background;
  float TapToContinueTimerSecondStage = 1;

  void Fields(engine::Archive& archive) override;

 protected:
  void ScreenTaped() override;
  void Appear() override;
  void OnComplete() override;
  virtual void FirstStageBehaviour();
  virtual void SecondStageBehaviour();

 private:
  int _stageIndex = 0;
};

}  // namespace moonmill
