#pragma once

#include "engine/ui/Button.h"

namespace moonmill {

// On a panel whose close or collect button does more than go back: the back key presses that button, so
// that it answers as a tap would.
class BackKeyButton : public engine::Component {
 public:
  engine::Ref<engine::Button> Button;

  void Fields(engine::Archive& archive) override { archive("Button", Button); }
};

}  // namespace moonmill
