#pragma once

#include "tutorials/Subscriptions.h"
#include "tutorials/TutorialStageModel.h"
#include "tutorials/triggers/TutorialTrigger.h"

namespace moonmill {

// What the game's ten chapters share. Each watches the game and fires its rules by index or stage name.
class ChapterTrigger : public TutorialTrigger {
 protected:
  // The task that the first tutorials are about.
  static constexpr int FirstTaskId = 2;

  void OnDisable() override;

  // Fires the rule now, or at the first hiding after which the main layer is empty.
  void FireOnceMainIsClear(int index);
  // Queues the first rule behind every other dialog; it fires if it is still wanted then, and `otherwise`
  // runs if not.
  void QueueStart(bool (*stillWanted)(), engine::Callback<> otherwise = {});
  static bool MainIsClear();
  static bool FrontIsClear();
  static std::string CurrentStageOf(const std::string& tutorialId);

  Subscriptions _whileEnabled;

 private:
  void FireWaitingRule();

  std::optional<int> _waitingRule;
};

}  // namespace moonmill
