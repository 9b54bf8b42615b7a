/*
 * Opens the offer of a map building when it is tapped, as long as the building is still locked and
 * the decorations tutorial is completed.
 */
#include "shop/offers/SpecialOfferClickableSprite.h"

#include "data/player/PlayerManager.h"
#include "progression/TutorialGate.h"
#include "progression/appointments/MapSpecialBuilding.h"

namespace moonmill {

void SpecialOfferClickableSprite::Fields(engine::Archive& archive) {
  ClickableSprite::Fields(archive);
  archive("SpecialOfferButton", SpecialOfferButton);
  archive("Collider", Collider);
}

void SpecialOfferClickableSprite::OnEnable() {
  PlayerManager::OnItemsAdded.Add(this, &SpecialOfferClickableSprite::StopTapsOnceBought);
}

void SpecialOfferClickableSprite::OnDisable() { PlayerManager::OnItemsAdded.RemoveAll(this); }

// Runs on start for a building unlocked in an earlier session, and after items are added for one
// unlocked just now. The collider is not switched on again here.
void SpecialOfferClickableSprite::StopTapsOnceBought() {
  if (SpecialOfferButton->IsUnlocked()) Collider->SetEnabled(false);
}

void SpecialOfferClickableSprite::DoClickAction() {
  // The lock is tested here too, since DoClickAction is public and can be called without the
  // collider.
  if (!TutorialGate::IsCompleted("07_Decorations_2") || SpecialOfferButton->IsUnlocked()) return;
  MapSpecialBuilding::ShowOffer(
      this, {this, [] { PlayerManager::Instance->SetCounter("MapSpecialOfferShown", 1); }});
}

}  // namespace moonmill
