/*
 * Shows one decoration in the picker for a given slot: its images, name, bonus and one of four
 * states, equipped, available, locked or for sale. Initialising stores the model, slot and dialog
 * and then draws everything; later decoration changes update the state again. Taps are handed to
 * the dialog. The item is also marked as seen when it is placed or when its cell is disabled.
 */
#include "progression/decorations/DecorationGridItem.h"

#include "core/widgets/ShownAmount.h"
#include "data/items/ItemsManager.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/sprites/SpriteManager.h"
#include "engine/text/Strings.h"
#include "engine/ui/Localization.h"
#include "factory/effects/MaterialsManager.h"
#include "progression/decorations/DecorationsDialog.h"
#include "progression/decorations/DecorationsManager.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/highlights/TutorialHighlightItem.h"

namespace moonmill {

void DecorationGridItem::Fields(engine::Archive& archive) {
  archive("DecorationRarityBackground", DecorationRarityBackground);
  archive("DecorationImage", DecorationImage);
  archive("DecorationNameLabel", DecorationNameLabel);
  archive("StatusImage", StatusImage);
  archive("ChangeObject", ChangeObject);
  archive("LockedObject", LockedObject);
  archive("EquippedObject", EquippedObject);
  archive("BuyObject", BuyObject);
  archive("BuyCost", BuyCost);
  archive("BonusContainer", BonusContainer);
  archive("BonusLabel", BonusLabel);
  archive("SelectedFrameObject", SelectedFrameObject);
  archive("HighlightItem", HighlightItem);
  archive("NotificationDot", NotificationDot);
  archive.Action("SelectDecoration", &DecorationGridItem::SelectDecoration);
  archive.Action("ChangeDecoration", &DecorationGridItem::ChangeDecoration);
}

void DecorationGridItem::InitializeDecorationGridItem(const moonmill::DecorationModel& model,
                                                      const std::string& decorationIndex,
                                                      engine::Ref<DecorationsDialog> dialog) {
  // Stored before anything is drawn, because the refreshes below read these fields and not the
  // parameters.
  _decorationModel = model;
  _decorationIndex = decorationIndex;
  _decorationsDialog = dialog;

  DecorationNameLabel->SetText(engine::Localization::Get(model.NameKey()));
  LoadSprite(DecorationImage, model.DecorationId + "_icon");
  LoadSprite(DecorationRarityBackground, engine::Format("decoration_bg_{0}", engine::EnumName(model.Rarity)));
  RefreshEquippedState();
  // Has to come after the equipped state, since it reads whether the locked object was switched on
  // there.
  RefreshStatusIcon();
  RefreshBonus();
  if (HighlightItem) {
    // Just this one decoration is highlighted, and only until the tutorial is completed.
    HighlightItem->SetEnabled(model.DecorationId == "rare_02" &&
                              !TutorialsManager::Instance->IsCompleted("07_Decorations_2"));
  }
  NotificationDot->Initialize();
}

void DecorationGridItem::OnEnable() {
  DecorationsManager::OnDecorationChanged.Add(this, &DecorationGridItem::OnDecorationChanged);
}

void DecorationGridItem::OnDisable() {
  DecorationsManager::OnDecorationChanged.RemoveAll(this);
  // Closing or hiding the cell counts as having seen the item.
  MarkAsSeen();
}

void DecorationGridItem::SelectDecoration() { _decorationsDialog->SelectDecoration(GetDecorationId()); }

void DecorationGridItem::ChangeDecoration() { _decorationsDialog->ChangeDecoration(GetDecorationId()); }

void DecorationGridItem::OnDecorationChanged(const std::string& /*decorationIndex*/,
                                             const std::string& decorationId) {
  // The event can reach an enabled cell that has not been initialised yet; it has no decoration to
  // compare.
  if (!_decorationsDialog) return;
  if (decorationId == GetDecorationId()) {
    // Marked first, so that the dot is checked against the updated record.
    MarkAsSeen();
    NotificationDot->CheckIfShouldShowNotification();
  }
  // Done for every decoration, not just the one placed: the change may have taken this one out of
  // the slot or altered whether it is available.
  RefreshEquippedState();
}

void DecorationGridItem::MarkAsSeen() const {
  // Without a dialog the cell was never initialised and has no item to mark. The manager is tested
  // as well, because this also runs on disabling.
  if (_decorationsDialog && GlimmetPlayerManager::Instance)
    GlimmetPlayerManager::Instance->SetItemAsSeen(GetDecorationId());
}

void DecorationGridItem::LoadSprite(engine::Ref<engine::Image> image, const std::string& key) {
  SpriteManager::Instance->GetSprite(key, {this, [image](const engine::Sprite& sprite) {
                                             image->Sprite = sprite;
                                             // Switched on only when the sprite arrives, so an
                                             // image hidden beforehand stays hidden until it has
                                             // something to show.
                                             image->Object().SetActive(true);
                                           }});
}

// The four flags exclude one another, tested in the order equipped, available, locked, for sale,
// so exactly one of the four state objects is active. A decoration that is not in this slot,
// cannot be placed and is not locked ends up for sale.
void DecorationGridItem::RefreshEquippedState() {
  const auto decorations = DecorationsManager::Instance;
  const std::string& id = GetDecorationId();
  const bool equipped = decorations->GetDecorationNameInIndex(_decorationIndex) == id;
  // A slot can always be emptied again.
  const bool available = !equipped && (id == DecorationsManager::EMPTY_SLOT ||
                                       decorations->IsDecorationAvailableForPlacement(id));
  const bool locked = !equipped && !available && decorations->IsDecorationLocked(id);
  const bool forSale = !equipped && !available && !locked;

  if (SelectedFrameObject) SelectedFrameObject->SetActive(equipped);
  EquippedObject->SetActive(equipped);
  ChangeObject->SetActive(available);
  LockedObject->SetActive(locked);
  BuyObject->SetActive(forSale);
  // The item is looked up only when there is a price to show.
  if (forSale) BuyCost->SetText(ShownCost(ItemsManager::Instance->GetItem(id)->Cost));
}

void DecorationGridItem::RefreshStatusIcon() {
  const bool locked = LockedObject->ActiveSelf();
  // An unlocked item gets an empty material, which clears the grey left over if the cell showed a
  // locked one before.
  DecorationImage->Material =
      locked ? MaterialsManager::Instance->GetMaterialByName("UI-Grayscale") : engine::Material();
  // Hidden first, as neither branch below may apply; loading a sprite turns it on again.
  StatusImage->Object().SetActive(false);
  if (locked) {
    LoadSprite(StatusImage, "DecorationGridItem_status_locked");
  } else if (_decorationModel.IsUnique() &&
             DecorationsManager::Instance->GetDecorationUsedCounter(GetDecorationId()) > 0) {
    LoadSprite(StatusImage, "DecorationGridItem_status_equipped");
  }
}

void DecorationGridItem::RefreshBonus() {
  // The empty slot hides the whole container, so the text set next is not seen for it.
  BonusContainer->SetActive(GetDecorationId() != DecorationsManager::EMPTY_SLOT);
  BonusLabel->SetText(MarkSuffixes(DecorationsManager::Instance->GetDecorationBonusText(_decorationModel)));
}

}  // namespace moonmill
