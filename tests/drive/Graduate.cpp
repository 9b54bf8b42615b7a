#include "drive/Graduate.h"

#include "data/player/PlayerManager.h"
#include "tutorials/TutorialsManager.h"

namespace drive {

void Graduate() {
  using namespace moonmill;
  for (TutorialHandler& tutorial : TutorialsManager::Instance->Tutorials) {
    tutorial.LoadTutorialProgress({tutorial.TutorialId, tutorial.StageCount()});
  }
  for (const char* seen : {"DialogSequence_01", "DialogSequence_02", "DialogSequence_03", "QuickTip_4_Shown", "CoinsReminder_Shown"}) {
    PlayerManager::Instance->SetFlag(seen, true);
  }
  // The second story brings on the starter pack's popup.
  PlayerManager::Instance->SetCounter("starter_pack_PopupShownAmount", 1);
}

}  // namespace drive
