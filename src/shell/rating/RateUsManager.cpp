/*
 * Reads the stored rating status, loads the dialog's config only if a rating is still needed, and
 * opens the panel on request.
 */
#include "shell/rating/RateUsManager.h"

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/Constants.h"
#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "data/player/PlayerManager.h"
#include "shell/rating/RateUsDialog.h"

namespace moonmill {

void RateUsManager::StartLoading() {
  // The last argument is the status used when the player has no stored counter yet.
  _rateStatus = PlayerManager::Instance->GetCounter(CountersConstants::RATE_US, GameModeConstants::MAIN_GAME,
                                                    RateUsConstants::NOT_ASKET_YET);
  // The namespace is spelled out because the class has a member of the same name that would hide
  // the type.
  if (NeedToRate()) _rateUsModel = ConfigHelper::LoadConfig<moonmill::RateUsModel>("rate_us");
  FinishedLoading(true);
}

void RateUsManager::SetRateStatus(int newRateStatus) {
  // The member and the stored counter change together, so the next load starts from the same
  // status.
  _rateStatus = newRateStatus;
  PlayerManager::Instance->SetCounter(CountersConstants::RATE_US, newRateStatus,
                                      GameModeConstants::MAIN_GAME);
}

void RateUsManager::ShowPanel(PanelBehavior previousPanelBehavior) {
  PanelsEvents::ShowPanel(PanelName, previousPanelBehavior, [](PanelGameObject* panel) {
    // The panel's object must carry a RateUsDialog, as the result is used unchecked.
    panel->Object().Get<RateUsDialog>()->InitializeRateUs();
  });
}

}  // namespace moonmill
