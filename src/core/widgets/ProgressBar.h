/*
 * A slider and label pair that is filled with an amount out of a total, keeping hold of the tween
 * so that the next update can stop it.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace moonmill {

class ProgressBar : public engine::Component {
 public:
  engine::Ref<engine::Slider> BarFill;
  engine::Ref<engine::Label> Label;
  // Seconds.
  float AnimationSpeed = 0;

  void Fields(engine::Archive& archive) override;

  // `delay` and `independentTimeScale` matter only when `animate` is true.
  void UpdateValues(double current, double total, bool animate = false, bool independentTimeScale = false,
                    float delay = 0);
  void SetLabelValue(std::string_view text);

  // The animation that the last update started, if any.
  const engine::Tween& FillTween() const { return _fillTween; }

 private:
  engine::Tween _fillTween;
};

}  // namespace moonmill
