#pragma once

#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// Fills the bottle after the first task's reward, and asks for the tap tutorial (rule 0).
class TutorialTrigger_02 : public ChapterTrigger {
 private:
  void OnCreate() override;
  void AwaitReveal();
  void RevealClosed();
  void StageStarted(const std::string& tutorialId, const TutorialStageModel& stage);
};

}  // namespace moonmill
