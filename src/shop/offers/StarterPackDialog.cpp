/*
 * Shows the starter pack and, after a purchase, replaces itself with the reveal panel. Both ways
 * out, buying and going back, first complete the tutorial stage.
 */
#include "shop/offers/StarterPackDialog.h"

#include "engine/ui/Localization.h"
#include "shell/dialogs/DialogsTween.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

namespace {

void CompleteStarterPackStage() {
  // The tutorial may not be found, and then there is no stage to complete.
  if (const auto tutorial = TutorialsManager::Instance->GetTutorial("05_Ads"))
    tutorial->StageCompleted("05_04");
}

}  // namespace

void StarterPackDialog::Fields(engine::Archive& archive) {
  OneTimeOfferDialog::Fields(archive);
  archive.Action("DoBack", &StarterPackDialog::DoBack);
}

void StarterPackDialog::SendAnalyticsEvent(const std::string& origin) {
  // Set first, because Track sends the stored origin.
  _origin = origin;
  Track("OFFER_OFFER_SHOWN");
}

void StarterPackDialog::DoBack() {
  CompleteStarterPackStage();
  PanelsEvents::Back(0);
}

void StarterPackDialog::RevealPurchase(const std::string& /*itemName*/,
                                       const TransactionResultModel& result) {
  CompleteStarterPackStage();
  RefreshBuyButton();

  // A copy, so the extra entry stays out of the result that the shop passed in.
  TransactionResultModel shown = result;
  // Only for show: the bonus comes with the skin.
  shown.Items.push_back({.Name = "skin_2x"});
  // Captures the items by value, since the panel may call this after RevealPurchase has returned.
  const auto populate = [shown](PanelGameObject* panel) {
    const auto reveal = panel->Object().Get<GlimmetRevealPanel>();
    if (!reveal) return;
    reveal->Populate(shown,
                     {{"skin_golden_gobbert", engine::Localization::Get("LootboxDialog_skin_golden_gobbert")},
                      {"skin_2x", engine::Localization::Get("LootboxDialog_skin_2x")}});
  };

  // This panel makes way at once, and animates again the next time.
  const auto tween = Object().Get<DialogsTween>();
  // The exchanges run as the lambda is created, so both durations are 0 before ShowPanel is
  // called, while the lambda holds the old ones. An InDuration of 0.3 is 0 during the switch and
  // 0.3 again after restore. The panel must carry a DialogsTween.
  const auto restore = [tween, in = std::exchange(tween->InDuration, 0),
                        out = std::exchange(tween->OutDuration, 0)] {
    tween->InDuration = in;
    tween->OutDuration = out;
  };
  PanelsEvents::ShowPanel(GlimmetRevealPanel::PanelName, PanelBehavior::ClearStack, {this, populate},
                          {this, restore});
}

}  // namespace moonmill
