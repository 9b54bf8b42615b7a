/*
 * Shows a single card, and can hide the whole section once a purchase is found. `Initialize` makes
 * the card, while `OnEnable` and each completed purchase lead to `HideIfPurchased`.
 */
#include "shop/sections/SingleShopSection.h"

#include "core/layout/LayoutRebuilder.h"
#include "shop/catalogue/ShopEvents.h"
#include "shop/catalogue/ShopManager.h"

namespace moonmill {

void SingleShopSection::Fields(engine::Archive& archive) {
  ShopSection::Fields(archive);
  archive("ShopItemParent", ShopItemParent);
  archive("DisableIfPurchased", DisableIfPurchased);
}

void SingleShopSection::Initialize(const ShopSectionModel& sectionModel, engine::Ref<ObjectPool> pool) {
  ShopSection::Initialize(sectionModel, pool);
  InstantiateItems(ShopItemParent);
  _initialized = true;
}

void SingleShopSection::OnEnable() {
  ShopEvents::OnPurchaseCompleted.Add(this, &SingleShopSection::HideIfPurchased);
  // Purchases completed while the section was disabled were not heard, so they are looked up here.
  HideIfPurchased();
}

void SingleShopSection::OnDisable() { ShopEvents::OnPurchaseCompleted.RemoveAll(this); }

void SingleShopSection::InstantiateItems(engine::Ref<engine::SceneObject> parent) {
  for (const ShopItemModel& item : ShopManager::Instance->GetAllShopItemsForSection(SectionId())) {
    const auto card = TakeCard(item, parent);
    // Goes on to the next item, so a bad prefab in first place does not leave the section empty.
    if (!card) continue;
    if (DisableIfPurchased && ShopManager::WasPurchased(item.ItemName)) return Object().SetActive(false);
    return AddCard(card, item);
  }
}

void SingleShopSection::HideIfPurchased() {
  // `OnEnable` may come before `Initialize`, when there is no section id to look items up by.
  if (!_initialized || !DisableIfPurchased) return;
  const auto items = ShopManager::Instance->GetAllShopItemsForSection(SectionId());
  if (std::ranges::none_of(items, &ShopManager::WasPurchased, &ShopItemModel::ItemName)) return;
  Object().SetActive(false);
  // The parent lays out its children again without this section, so the section needs a parent.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*Object().Parent());
}

}  // namespace moonmill
