#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// The highlight of a machine's collect button.
class TutorialHightlightManualButton : public engine::Component {
 public:
  std::string GeneratorName;
};

}  // namespace moonmill
