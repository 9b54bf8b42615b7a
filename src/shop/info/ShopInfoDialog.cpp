/*
 * Writes a card's title, subtitle and description into the dialog and lists the contents of a
 * bundle in pooled rows. The texts are found by the card's Id, the contents by its ItemName in the
 * catalogue. The rows in use are held in _gridItems and go back to the pool before new ones are
 * taken, so one dialog can serve many cards in turn.
 */
#include "shop/info/ShopInfoDialog.h"

#include "core/layout/LayoutRebuilder.h"
#include "core/pools/ObjectPool.h"
#include "data/items/ItemModels.h"
#include "data/items/ItemsManager.h"
#include "shell/screen/PoolInstances.h"
#include "shop/cards/ShopParts.h"
#include "shop/info/ShopInfoGridItem.h"

namespace moonmill {

void ShopInfoDialog::Fields(engine::Archive& archive) {
  archive("TitleText", TitleText);
  archive("SubtitleText", SubtitleText);
  archive("DescriptionText", DescriptionText);
  archive("GridItemsContainer", GridItemsContainer);
}

void ShopInfoDialog::Initialize(const ShopItemModel& shopItemModel) {
  constexpr const char* warning = "Unable to refresh info text. Null inspector reference";
  ShopParts::Localize(TitleText, "InfoDialog_Title_" + shopItemModel.Id, warning);
  ListContents(shopItemModel.ItemName);
  ShopParts::Localize(DescriptionText, "InfoDialog_Description_" + shopItemModel.Id, warning);
  ShopParts::Localize(SubtitleText, "InfoDialog_Subtitle_" + shopItemModel.Id, warning);
}

void ShopInfoDialog::ListContents(const std::string& itemName) {
  // Comes before the bundle check, so that a card without a bundle shows no rows instead of those
  // of the previous card.
  ClearGridItems();
  const auto bundle = std::dynamic_pointer_cast<BundleItemModel>(ItemsManager::Instance->GetItem(itemName));
  if (!bundle || !GridItemsContainer) return;
  for (const auto& entry : bundle->Items) {
    const auto object =
        UIPoolInstance::Instance->UIPool->GetObjectForType("ShopInfoGridItem", GridItemsContainer);
    // The second argument is true for the first row only, because _gridItems stays empty until the
    // push_back below; that line must stay after this one.
    object->Get<ShopInfoGridItem>()->Initialize(entry.get(), _gridItems.empty());
    object->SetActive(true);
    // A pooled row may still carry the scale of an earlier use, so it is set each time.
    object->SetScale(engine::Vec3::All(1));
    _gridItems.push_back(object);
  }
  // Done once, after the loop, so that the layout takes in all the rows.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*GridItemsContainer);
}

void ShopInfoDialog::ClearGridItems() {
  for (const auto& object : std::exchange(_gridItems, {})) {
    // If the pool is already gone, the rows are just forgotten.
    if (UIPoolInstance::Instance) UIPoolInstance::Instance->UIPool->PoolObject(object);
  }
}

}  // namespace moonmill
