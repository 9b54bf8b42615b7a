#include "drive/Graduate.h"

#include "data/player/PlayerManager.h"
#include "tutorials/TutorialsManager.h"

namespace drive {

void Graduate() {
  using namespace moonmill;
  for (TutorialHandler& tutorial : TutorialsManager::Instance->Tutorials) {
    tutorial.LoadTutorialProgress({tutorial.TutorialId, tutorial.StageCount()});
  }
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
