#pragma once

#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// Asks for the Pockles tutorial (rule 0) when the second machine's Pockle has arrived, and for its next stage
// (rule 1) when their dialog shows.
class TutorialTrigger_04 : public ChapterTrigger {
 private:
  void OnEnable() override;
  static bool CanStart();

  bool _tutorialTriggered = false;
};

}  // namespace moonmill
