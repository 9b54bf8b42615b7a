/*
 * Holds what the ad dialogs share: dressing the watch button, hiding the ad removal button and
 * opening the ad removal offer. The first two ask `GlimmetPlayerManager` afresh on each call and
 * keep no state, so a dialog calls them again whenever ad removal may have changed.
 */
#include "ads/confirm/AdDialogButtons.h"

#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "data/player/GlimmetPlayerManager.h"
#include "engine/ui/Localization.h"
#include "progression/LoadIcon.h"
#include "shop/cards/ShopGridItem.h"
#include "shop/offers/MapOfferDialog.h"

namespace moonmill {

void AdDialogButtons::DressWatchButton(engine::Ref<engine::Button> button, engine::Ref<engine::Label> label,
                                       const std::string& labelKey) {
  const bool freeOfAds = GlimmetPlayerManager::Instance->IsPlayerFreeOfAds();
  if (label) label->SetText(engine::Localization::Get(freeOfAds ? "WatchAdButton_Free" : labelKey));
  // Without ad removal the button keeps its own sprites; only the text has been set by now.
  if (!freeOfAds || !button) return;
  LoadIcon(button->Object().Get<engine::Image>(), "upgrade_green_button");
  SpriteManager::Instance->GetMappedSprite(
      "upgrade_green_button_pressed",
      {button, [button](const engine::Sprite& sprite) { button->PressedSprite = sprite; }});
}

void AdDialogButtons::RefreshNoAdsButton(engine::Ref<engine::Button> adsFreeButton) {
  // The parent is switched, so whatever it holds beside the button goes too.
  if (adsFreeButton)
    adsFreeButton->Object().Parent()->SetActive(!GlimmetPlayerManager::Instance->IsPlayerFreeOfAds());
}

void AdDialogButtons::OfferAdRemoval(const std::string& analyticsOrigin) {
  // The origin is captured by value, because the panel may run this after the caller's string is
  // gone.
  const auto initialize = [analyticsOrigin](PanelGameObject* panel) {
    if (const auto card = panel->Object().Get<ShopGridItem>()) card->AnalyticsOrigin = analyticsOrigin;
    if (const auto offer = panel->Object().Get<MapOfferDialog>()) offer->Initialize();
  };
  PanelsEvents::ShowPanel("NoAdsOfferDialog", PanelBehavior::KeepActive, {engine::Forever(), initialize});
}

}  // namespace moonmill
