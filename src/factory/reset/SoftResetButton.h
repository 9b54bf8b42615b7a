#pragma once

#include "factory/reset/SoftResetManager.h"

namespace moonmill {

// Lets a button start the soft reset.
class SoftResetButton : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override { archive.Action("SoftReset", &SoftResetButton::SoftReset); }
  void SoftReset() { SoftResetManager::Instance->SoftReset(true); }
};

}  // namespace moonmill
