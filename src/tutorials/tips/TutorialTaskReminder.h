#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// The tip that points the player at the tasks.
class TutorialTaskReminder : public engine::Component {
 public:
  static inline engine::Event<> OnTaskReminderShown;
};

}  // namespace moonmill
