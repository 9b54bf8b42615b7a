#pragma once

#include "engine/Kernel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "shell/audio/AudioAction.h"

namespace moonmill {

// Squashes an object and lets it spring back.
class ScaleOnClick : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> TransformToScale;
  engine::Vec2 ScaleTo{1, 1};
  float ScaleToDuration = 0;
  engine::Ease ScaleToEase = engine::Ease::OutQuad;
  float ScaleBackDuration = 0;
  engine::Ease ScaleBackoEase = engine::Ease::OutQuad;
  engine::Ref<AudioAction> ClickAudio;

  void Fields(engine::Archive& archive) override;

  // Ignored during the squash.
  void Click();

 private:
  engine::Tween _squash;
};

}  // namespace moonmill
