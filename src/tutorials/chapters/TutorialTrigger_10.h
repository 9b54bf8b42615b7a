#pragma once

#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// Asks for the tutorial of offline earnings (rule 0) after a level's fourth milestone has been claimed.
class TutorialTrigger_10 : public ChapterTrigger {
 private:
  void OnEnable() override;
  static bool IsWanted();
  void RevealClosed();
};

}  // namespace moonmill
