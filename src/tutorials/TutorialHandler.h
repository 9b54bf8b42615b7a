#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// One tutorial, made of named stages.
class TutorialHandler : public engine::Component {
 public:
  std::string TutorialId;

  bool IsCompleted() const;
};

}  // namespace moonmill
