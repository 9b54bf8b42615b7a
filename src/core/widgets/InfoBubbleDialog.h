#pragma once

#include "engine/Kernel.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"

namespace moonmill {

struct InfoBubbleModel {
  std::string Id;
  engine::Ref<engine::SceneObject> Bubble;
};

// A pooled hint that grows, stays a while, shrinks, and hands itself back to the `InfoBubbleManager`.
class InfoBubbleDialog : public engine::Component {
 public:
  engine::Ref<engine::Label> Label;
  float StayDuration = 0;
  float ScaleDuration = 0;
  engine::Ease InScaleEase = engine::Ease::OutQuad;
  engine::Ease OutScaleEase = engine::Ease::OutQuad;

  void Fields(engine::Archive& archive) override;

  virtual void TriggerNotification(const InfoBubbleModel& model, engine::Vec2 position,
                                   std::string_view text);
  virtual void ShowNotification();
  virtual void HideNotification();
  // Drops what is left of the present showing, so that none of it reaches into the next.
  void StopAnimating();

 private:
  InfoBubbleModel _model;
};

}  // namespace moonmill
