/*
 * Turns the dialog's buttons into a rating status and a step back in the panels. InitializeRateUs
 * must run first, since RateAction and IgnoreAction go through the manager it stores.
 */
#include "shell/rating/RateUsDialog.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/panels/PanelsEvents.h"
#include "data/title/TitleManager.h"
#include "engine/platform/Desktop.h"
#include "engine/text/Strings.h"

namespace moonmill {

void TrackRateUsResult(const std::string& result) {
  AnalyticsManager::Instance->TrackCustomEvent("POPUP_POPUP_PRESSED",
                                               {{"type", RateUsManager::PanelName}, {"result", result}});
}

void RateUsDialog::Fields(engine::Archive& archive) {
  archive.Action("RateAction", &RateUsDialog::RateAction);
  archive.Action("RemindLaterAction", &RateUsDialog::RemindLaterAction);
  archive.Action("IgnoreAction", &RateUsDialog::IgnoreAction);
}

void RateUsDialog::RateAction() {
  // A virtual call, so the manager in use decides whether the answer is stored or just tracked.
  _rateUsManager->SetRateStatus(RateUsConstants::RATED);
  PanelsEvents::Back();
  // Trimmed because white space around the configured text would become part of the address.
  engine::Desktop::OpenUrl(engine::Trim(TitleManager::Instance->GetFromTitleData("android_url")));
}

// Leaves the rating status untouched, so this answer does not itself rule out another request.
void RateUsDialog::RemindLaterAction() { PanelsEvents::Back(); }

void RateUsDialog::IgnoreAction() {
  _rateUsManager->SetRateStatus(RateUsConstants::DONT_ASK_AGAIN);
  PanelsEvents::Back();
}

}  // namespace moonmill
