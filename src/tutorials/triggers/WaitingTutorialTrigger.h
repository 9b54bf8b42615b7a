#pragma once

#include "tutorials/triggers/TutorialTrigger.h"

namespace moonmill {

// A trigger whose stage starts wait while another tutorial runs, and go ahead once a tutorial ends. For a
// moment that may come in the middle of any tutorial: its stage would take the place of that tutorial's
// stage and strand it.
class WaitingTutorialTrigger : public TutorialTrigger {
 public:
  void TriggerAction(const TutorialTriggerModel& model) override;

 private:
  void TutorialCompleted(const std::string& tutorialId);

  std::vector<TutorialTriggerModel> _waiting;
};

}  // namespace moonmill
