#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Image.h"

namespace moonmill {

// Recolours the image beside it.
class HsvEffect : public engine::Component {
 public:
  // In whole turns of the colour wheel.
  float HueShift = 0;
  // 1 changes nothing.
  float Saturation = 1;
  float Brightness = 1;
  float Alpha = 1;

  // Shows the present values.
  void Refresh() {
    const auto image = Object().Get<engine::Image>();
    image->Material = engine::Material({.Shader = engine::Shader::HueShift,
                                        .Hue = HueShift,
                                        .Saturation = Saturation,
                                        .Brightness = Brightness});
    image->SetAlpha(Alpha);
  }
};

}  // namespace moonmill
