#include "drive/Graduate.h"

#include "data/player/PlayerManager.h"
#include "tutorials/TutorialsManager.h"

namespace drive {

void Graduate() {
  using namespace moonmill;
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  for (TutorialHandler& tutorial : tutorials.Tutorials) {
    tutorial.LoadTutorialProgress({tutorial.TutorialId, tutorial.StageCount()});
    tutorials.UpdateTutorialProgress(tutorial.TutorialId, tutorial.StageCount());
  }
  // Stored, so that the data folder goes on as a graduate's without the flag too.
  tutorials.SaveTutorialProgress();
  for (const char* seen : {"DialogSequence_01", "DialogSequence_02", "DialogSequence_03", "QuickTip_4_Shown",
                           "CoinsReminder_Shown"}) {
    PlayerManager::Instance->SetFlag(seen, true);
  }
}

void MarkPackOffersSeen() {
  for (const char* counter : {"starter_pack_PopupShownAmount", "epic_manager_PopupShownAmount"}) {
    moonmill::PlayerManager::Instance->SetCounter(counter, 1);
  }
}

}  // namespace drive
