#pragma once

#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// Asks for the frenzy tutorial (rule 0) once the meter is full, and for its sequel (rule 2) after a reveal.
class TutorialTrigger_03 : public ChapterTrigger {
 private:
  void OnCreate() override;
  void RefillAfterRestart();
  void PieceEaten();

  bool _tutorialTriggered = false;
};

}  // namespace moonmill
