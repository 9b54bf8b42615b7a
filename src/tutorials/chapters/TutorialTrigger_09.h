#pragma once

#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// Asks for the milestones tutorial (rule 0) while a level's first milestone waits to be claimed.
class TutorialTrigger_09 : public ChapterTrigger {
 private:
  void OnEnable() override;
  static bool IsWanted();
  void RevealClosed();
};

}  // namespace moonmill
