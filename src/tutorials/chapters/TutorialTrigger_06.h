#pragma once

#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// Asks for the tutorial of the map's timed rewards (rule 0) once the first of them is unlocked.
class TutorialTrigger_06 : public ChapterTrigger {
 private:
  void OnEnable() override;
  void EverythingLoaded();
  void MapRevealed();
  void RevealClosed();
  void StartIfUnlocked();
};

}  // namespace moonmill
