#pragma once

#include "factory/camera/Scroll.h"

namespace moonmill {

// On a stage's panel: brings the foot of the floor into view, so that the stage never points off the screen.
class TutorialResetScroll : public engine::Component {
 private:
  void OnEnable() override { Scroll::Instance->SetScrollPosition(0.0f, Seconds); }

  static constexpr float Seconds = 0.25f;
};

}  // namespace moonmill
