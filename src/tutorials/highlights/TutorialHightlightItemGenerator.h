#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A highlight that belongs to one generator.
class TutorialHightlightItemGenerator : public engine::Component {
 public:
  void InitializeTutorialHighlight(const std::string& generatorName);
};

}  // namespace moonmill
