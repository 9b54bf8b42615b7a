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
  for (const char* seen : {"DialogSequence_01", "DialogSequence_02", "DialogSequence_03", "QuickTip_4_Shown",
                           "CoinsReminder_Shown"}) {
    PlayerManager::Instance->SetFlag(seen, true);
  }
}

void StoreGraduation() {
  // Once the game has loaded: a store before then would make the start-up take the player for one who comes
  // back from an older version.
  if (const auto tutorials = moonmill::TutorialsManager::Instance) tutorials->SaveTutorialProgress();
}

void MarkPackOffersSeen() {
  for (const char* counter : {"starter_pack_PopupShownAmount", "epic_manager_PopupShownAmount"}) {
    moonmill::PlayerManager::Instance->SetCounter(counter, 1);
  }
}

}  // namespace drive
