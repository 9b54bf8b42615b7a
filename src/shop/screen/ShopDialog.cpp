/*
 * Builds a shop screen from the catalogue's section models, with the section objects taken from a
 * pool. OnEnable refreshes a screen already built, builds it at once if the catalogue is loaded,
 * or waits for loading to end.
 */
#include "shop/screen/ShopDialog.h"

#include "core/startup/DependencyManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/sections/ShopSection.h"

namespace moonmill {

void ShopDialog::Fields(engine::Archive& archive) {
  archive("Pool", Pool);
  archive("Layout", Layout);
}

void ShopDialog::OnEnable() {
  if (_populated) return RefreshShop();
  if (ShopManager::Instance && ShopManager::Instance->IsLoaded) return PopulateShop();
  DependencyManager::OnEverythingLoaded.Add(this, &ShopDialog::PopulateShop);
}

void ShopDialog::OnDisable() {
  // Keeps a screen that is disabled during loading from being built while hidden; the next
  // OnEnable decides afresh.
  DependencyManager::OnEverythingLoaded.Remove(this, &ShopDialog::PopulateShop);
}

void ShopDialog::PopulateShop() {
  _populated = true;
  AddSections(&Layout->Object());
  Layout->Rebuild();
}

void ShopDialog::AddSections(engine::Ref<engine::SceneObject> parent) {
  for (const ShopSectionModel& model : ShopManager::Instance->GetShopSectionModels()) {
    const auto object = Pool->GetObjectForType(model.PrefabName, parent);
    const auto section = object ? object->Get<ShopSection>() : nullptr;
    // A model whose object is missing, or has no ShopSection, is skipped and the rest are still
    // added.
    if (!section) continue;
    object->SetActive(true);
    section->Initialize(model, Pool);
  }
}

}  // namespace moonmill
