#pragma once

#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// The pedlar's first offer. Rule 0 begins it, 1 brings him on, 2 is the machine that his gift pays for, and 3
// is the starter pack.
class TutorialTrigger_05 : public ChapterTrigger {
 public:
  // Asks for the rule at that index.
  static inline engine::Event<int> OnTriggerModel;

 private:
  void OnEnable() override;
  static bool CanStart();
  void EverythingLoaded();
  void StageStarted(const std::string& tutorialId, const TutorialStageModel& stage);
  void RevealClosed();
  void StartOnceNothingShows();

  bool _tutorialTriggered = false;
  // To hidden panels.
  bool _subscribed = false;
};

}  // namespace moonmill
