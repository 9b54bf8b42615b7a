#pragma once

#include "engine/Kernel.h"

namespace moonmill {

struct TutorialsEvents {
  // Also when it is skipped.
  static inline engine::Event<std::string> OnTutorialCompleted;
};

}  // namespace moonmill
