/*
 * Presents one card that sells either of two decoration packs, depending on how far the
 * decorations tutorial has come. Refresh is the centre: it works out the state, looks up the
 * matching catalogue item, fills the card again with it and then sets the lock, tag and button. It
 * runs on initialization, on enabling, when the tutorial's buying stage starts and through the
 * callback given to the reveal.
 */
#include "shop/cards/ShopDecorationLootboxGridItem.h"

#include "data/player/GlimmetPlayerManager.h"
#include "factory/effects/MaterialsManager.h"
#include "shop/cards/ShopParts.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

namespace {

constexpr const char* DecorationsTutorial = "07_Decorations";
constexpr const char* BuyTheBoxStage = "07_02";

}  // namespace

void ShopDecorationLootboxGridItem::Fields(engine::Archive& archive) {
  GlimmetShopGridItem::Fields(archive);
  archive("LockedTag", LockedTag);
  archive("PurchasedTag", PurchasedTag);
  archive("ShopInfoButton", ShopInfoButton);
}

void ShopDecorationLootboxGridItem::InitializeShopGridItem(const ShopItemModel& itemModel) {
  // Kept as the fallback for Refresh, which makes the base call itself with the item it has
  // chosen.
  _shopItemModel = itemModel;
  _initialized = true;
  Refresh();
}

void ShopDecorationLootboxGridItem::OnEnable() {
  TutorialsEvents::OnStageStarted.Add(
      this, [this](const std::string& tutorialId, const TutorialStageModel& stage) {
        // The card can be enabled before it has been filled, and Refresh would then have no item
        // to fall back on.
        if (_initialized && tutorialId == DecorationsTutorial && stage.Name == BuyTheBoxStage) Refresh();
      });
  if (_initialized) Refresh();
}

void ShopDecorationLootboxGridItem::OnDisable() { TutorialsEvents::OnStageStarted.RemoveAll(this); }

ShopDecorationLootboxGridItem::HowToShow ShopDecorationLootboxGridItem::CurrentState() {
  const auto tutorials = TutorialsManager::Instance;
  // Tested before completion, since a tutorial still under way would otherwise leave the card
  // locked at the stage that asks for the purchase. Any other stage of an uncompleted tutorial
  // gives Locked.
  if (tutorials->TutorialRunning() == DecorationsTutorial && tutorials->StageRunning() == BuyTheBoxStage)
    return HowToShow::Ftue;
  return tutorials->IsCompleted(DecorationsTutorial) ? HowToShow::Active : HowToShow::Locked;
}

void ShopDecorationLootboxGridItem::Refresh() {
  const HowToShow state = CurrentState();
  const char* itemId = state == HowToShow::Ftue ? "decoration_pack_ftue" : "decoration_pack_1";
  // A pack absent from the catalogue leaves the card with the item it already holds. The result is
  // a separate copy, so the base call can replace _shopItemModel without touching it.
  const ShopItemModel item = ShopManager::Instance->GetShopItemModel(itemId).value_or(_shopItemModel);
  // Makes the chosen pack the card's current item, so a later purchase buys what is shown. This
  // repeats at every refresh, so the base initialization must bear being run again.
  GlimmetShopGridItem::InitializeShopGridItem(item);
  if (ShopInfoButton) ShopInfoButton->Initialize(item);

  const bool locked = state == HowToShow::Locked;
  const bool anythingLeft = GlimmetPlayerManager::Instance->IsAnyItemLeftToPull(item);
  // The default material in the other case takes the grey off again once the card is unlocked.
  if (ItemImage)
    ItemImage->Material =
        locked ? MaterialsManager::Instance->GetMaterialByName("UI-Grayscale") : engine::Material();
  ShopParts::Show(LockedTag, locked, "Unable to refresh locked tag. Null inspector reference");
  ShopParts::Show(PurchasedTag, !anythingLeft,
                  "Unable to refresh the purchased tag game object. Null inspector reference");
  // Both conditions are needed: a locked box may still have items to give, and an unlocked one may
  // have run out.
  ShopParts::ShowButton(BuyButton, !locked && anythingLeft,
                        "Unable to refresh buy button. Null inspector reference");
}

void ShopDecorationLootboxGridItem::HandleTransactionResult(const TransactionResultModel& result) {
  // Read first: a reveal with nothing to show may complete, and change the card's item, at once.
  const bool fromTutorial = _shopItemModel.ItemName.find("ftue") != std::string::npos;
  // With Refresh as the callback, the card can move on from the tutorial's pack to the ordinary
  // one when the reveal is done.
  ShowLootBoxDialog(result, {this, &ShopDecorationLootboxGridItem::Refresh});
  TrackChestOpened("decorations", fromTutorial ? "tutorial" : "paid");
}

void ShopDecorationLootboxGridItem::ShowLootBoxDialog(const TransactionResultModel& result,
                                                      const engine::Callback<>& closeCallback) {
  RevealReplacements texts;
  // A box with nothing new in it pays only gems.
  if (!result.Items.empty()) texts[result.Items.front().Name] = "";
  GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack, closeCallback, texts);
}

}  // namespace moonmill
