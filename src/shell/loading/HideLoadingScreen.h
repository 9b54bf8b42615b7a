#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Hands over from the loading screen to the first screen. It hears every scene's loader, so it belongs in the
// factory scene only.
class HideLoadingScreen : public engine::Component {
 public:
  void DoHide() { StartRoutine(Hide()); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine Hide();
};

}  // namespace moonmill
