#pragma once

#include "engine/Kernel.h"
#include "engine/ui/CanvasGroup.h"

namespace moonmill {

// On a stage behind the dialogs: its words stay unseen while a dialog stands above them, and fade in once it
// has gone, so that they are never read through another's, nor two "Tap to continue" shown at once.
class TutorialWaitForDialogs : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> Group;
  float FadeSeconds = 0.25f;

  void Fields(engine::Archive& archive) override {
    archive("Group", Group);
    archive("FadeSeconds", FadeSeconds);
  }

 private:
  void OnEnable() override;
  void OnUpdate() override;

  static bool IsCovered();
};

}  // namespace moonmill
