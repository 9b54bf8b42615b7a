#pragma once

#include "core/widgets/FloatingButton.h"
#include "engine/Kernel.h"

namespace moonmill {

// The button that pushes a manual machine's piece. Its panel forces the taps that succeed.
class CollectManualGlimmetButton : public FloatingButton {
 protected:
  bool CanClick() override { return false; }
  void ClickedFail() override;
};

}  // namespace moonmill
