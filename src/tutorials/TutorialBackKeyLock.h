#pragma once

#include <string>
#include <vector>

#include "engine/Kernel.h"

namespace moonmill {

// Switches the back key off while a tutorial runs: it would close the very dialog that a stage points into.
// A stage that only waits for a dialog to be left, as the starter pack's does, keeps it on.
class TutorialBackKeyLock : public engine::Component {
 public:
  std::vector<std::string> OpenStages;

  void Fields(engine::Archive& archive) override;

 private:
  void OnLateUpdate() override;
};

}  // namespace moonmill
