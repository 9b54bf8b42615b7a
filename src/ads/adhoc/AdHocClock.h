#pragma once

#include "engine/Kernel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// A clock face that counts an offer's seconds down and changes colour as they go.
class AdHocClock : public engine::Component {
 public:
  engine::Ref<engine::Image> Background;
  engine::Ref<engine::Image> Shine;
  engine::Ref<engine::Label> Label;
  // At least two.
  std::vector<engine::Color> ColorsOverLifetime;

  void Fields(engine::Archive& archive) override;
  // Shows nothing until the ads tutorial is completed.
  void Initialize(float stayTime);

 private:
  void FadeBackground(int32_t seconds);
  void Tick();

  int32_t _secondsLeft = 0;
  engine::Tween _fade;
};

}  // namespace moonmill
