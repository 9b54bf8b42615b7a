#pragma once

#include "shell/navigation/GameStateManager.h"
#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// Asks for the skills tutorial (rule 0) after the reveal of the first Pockle that brings a skill. The lesson
// is about the badge of a skill on the floor, so it waits until the floor shows one.
class TutorialTrigger_08 : public ChapterTrigger {
 private:
  void OnEnable() override;

  static bool IsWanted();
  static bool SkillBadgeShows();
  static bool IsReady();
  void RevealClosed();
  void WaitForTheBadge();
  void Recheck();
};

}  // namespace moonmill
