/*
 * Picks a story conversation after a reward in the first level and plays it in the narrators'
 * dialog. Taking a reward only arms a listener for the reveal panel's closing, and that listener
 * chooses the story. Player flags record which stories have been chosen, so that none is chosen
 * twice, and the choice then waits until no other panel is showing.
 */
#include "tutorials/narrator/TriggerDialogs.h"

#include "core/panels/PanelsEvents.h"
#include "data/player/PlayerManager.h"
#include "progression/ProgressionManager.h"
#include "progression/levelbar/ProgressionBarDialog.h"
#include "progression/tasks/TasksManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/narrator/NarratorDialog.h"

namespace moonmill {

namespace {

constexpr int StoryPriority = -90;

void PlayStory(const NarratorLines& lines, const engine::Callback<>& afterwards = {}) {
  // Captures copies, because the panel may be prepared after this function has returned and its
  // reference parameters are gone.
  const auto prepare = [=](PanelGameObject* panel) {
    if (const auto dialog = panel->Object().Get<NarratorDialog>())
      dialog->InitializeNarrators(lines, afterwards, 0);
  };
  PanelsEvents::ShowPanel(NarratorDialog::PanelName, PanelBehavior::RemoveFromStack,
                          {engine::Forever(), prepare});
}

void PlayFirstStory() {
  PlayStory({std::make_shared<ShowSpider>(0.3f), SpiderSays("FTUE_dialog_4", "idle", "idle"),
             NarratorSays("FTUE_dialog_5"), SpiderSays("FTUE_dialog_6"), std::make_shared<HideSpider>(),
             NarratorSays("FTUE_dialog_7")});
}

void PlaySecondStory() {
  PlayStory({std::make_shared<ShowSpider>(0.3f), SpiderSays("FTUE_dialog_17", "idle", "idle"),
             NarratorSays("FTUE_dialog_18", "idle"), std::make_shared<HideSpider>(),
             NarratorSays("FTUE_dialog_19", "idle")});
}

void PlayClosingStory() {
  PlayerManager::Instance->SetFlag("HoldingEndSequence", true);
  // The callback runs when the dialog goes back after the last line, so listeners of
  // OnDialogClosed hear of it only then.
  PlayStory({NarratorSays("FTUE_dialog_11", "idle"), NarratorSays("FTUE_dialog_12", "idle")},
            [] { ProgressionBarDialog::OnDialogClosed.Raise(); });
}

}  // namespace

void TriggerDialogs::OnEnable() {
  _whileEnabled.Add(TasksManager::OnTaskCollected, this, &TriggerDialogs::RewardTaken);
  _whileEnabled.Add(ProgressionManager::OnMilestoneClaimed, this, &TriggerDialogs::RewardTaken);
}

void TriggerDialogs::RewardTaken() {
  // Stories stay out of the way of a running tutorial, whose id is empty when there is none.
  if (!TutorialsManager::Instance->TutorialRunning().empty()) return;
  // Levels count from 0 here, so this keeps the stories to the first.
  if (ProgressionManager::Instance->GetCurrentProgressionLevelNumber() != 0) return;
  _whileEnabled.Add(GlimmetRevealPanel::OnRevealClosed, this, &TriggerDialogs::RevealClosed);
}

void TriggerDialogs::RevealClosed() {
  // Works once for a reward. Without this, a later reveal that followed no such reward could start
  // a story too.
  GlimmetRevealPanel::OnRevealClosed.Remove(this, &TriggerDialogs::RevealClosed);
  const ProgressionManager& level = *ProgressionManager::Instance;
  const auto claimed = [&](int milestone) {
    return level.IsMilestoneComplete(milestone) && level.IsMilestoneClaimed(milestone);
  };
  // The latest story comes first, and the loop stops at the first one that is earned and not yet
  // flagged. With milestone 4 claimed and its flag set, for example, the loop goes on to look at
  // milestone 2.
  const struct {
    bool Earned;
    const char* Flag;
    engine::Callback<> Play;
  } stories[] = {{level.IsLevelComplete(), "DialogSequence_03", &PlayClosingStory},
                 {claimed(4), "DialogSequence_02", &PlaySecondStory},
                 {claimed(2), "DialogSequence_01", &PlayFirstStory}};
  for (const auto& story : stories) {
    if (!story.Earned || PlayerManager::Instance->GetFlag(story.Flag)) continue;
    // Set before the story is queued, so another reveal can't queue the same one while it waits.
    PlayerManager::Instance->SetFlag(story.Flag, true);
    return PanelManagerInstance::Instance->ShowWhenNothingShowing(story.Play, StoryPriority);
  }
}

}  // namespace moonmill
