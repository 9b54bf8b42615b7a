#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/pointers/PointerIndicator.h"

namespace moonmill {

// Leads from the screen's edge to an offer, and mirrors its countdown.
class AdHocPointerIndicator : public PointerIndicator {
 public:
  engine::Ref<engine::Label> TimeLabel;
  engine::Ref<engine::Image> SliderImage;
  engine::Ref<engine::Image> CenterImage;
  // Evenly spaced, from no time left to all of it.
  std::vector<engine::Color> ProgressionColorGradient;

  void Fields(engine::Archive& archive) override;

  using PointerIndicator::Initialize;
  void Initialize(engine::Ref<engine::SceneObject> target, engine::Ref<engine::Label> timeLabel,
                  float stayTime);

 private:
  engine::Tween _countdown;
};

}  // namespace moonmill
