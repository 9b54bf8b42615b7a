#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Lets a tutorial point at the cell of one task.
class TutorialHightlightItemTask : public engine::Component {
 public:
  // Takes the id of the cell's task, as text.
  void InitializeTutorialHighlight(const std::string& name);
};

}  // namespace moonmill
