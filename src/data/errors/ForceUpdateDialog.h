#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Shown, for good, when this version of the game is too old to run.
class ForceUpdateDialog : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override {
    archive.Action("GoToStore", &ForceUpdateDialog::GoToStore);
  }

  void GoToStore();
};

}  // namespace moonmill
