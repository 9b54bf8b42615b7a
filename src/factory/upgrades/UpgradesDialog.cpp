/*
 * Builds the list of generator rows and extends it as generators are unlocked. Initialize creates
 * or updates the rows, and a first purchase repeats that pass while the dialog is enabled.
 * Scrolling of the scene is locked for the same period.
 */
#include "factory/upgrades/UpgradesDialog.h"

#include "factory/camera/Scroll.h"
#include "factory/idle/ResourceManager.h"
#include "factory/upgrades/GlimmetGeneratorGridItem.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

void UpgradesDialog::OnEnable() {
  if (Scroll::Instance) Scroll::Instance->SetLock(true);
  GeneratorManager::OnGeneratorFirstPurchase.Add(this, &UpgradesDialog::GeneratorUnlocked);
}

void UpgradesDialog::OnDisable() {
  if (Scroll::Instance) Scroll::Instance->SetLock(false);
  GeneratorManager::OnGeneratorFirstPurchase.RemoveAll(this);
}

void UpgradesDialog::Initialize() {
  _initialized = true;
  CreateOrUpdateGridItems();
  // Whatever shows a price looks at the balance again.
  ResourceManager::OnResourceBalanceChanged.Raise(ResourceManager::POINTS, 0);
}

void UpgradesDialog::GeneratorUnlocked() {
  // A purchase heard before the first Initialize is ignored, since that call builds the list
  // anyway.
  if (_initialized) CreateOrUpdateGridItems();
}

void UpgradesDialog::CreateOrUpdateGridItems() {
  bool lockedOneListed = false;
  for (const auto& generator : GeneratorManager::Instance->GetGenerators()) {
    const bool locked = GeneratorManager::Instance->GetGeneratorAmount(generator->Name) == 0;
    if (const auto row = FindGridItem(generator->Name)) {
      row->InitializeGeneratorGridItem(generator);
      // With A owned and B locked, C gets no row. Once B is bought its row clears the flag, and C
      // is added as the next locked one.
      lockedOneListed = locked;
    } else if (!locked || !lockedOneListed) {
      CreateGridItem(generator)->InitializeGeneratorGridItem(generator);
      lockedOneListed |= locked;
    }
  }
  Layout->Rebuild();
}

engine::Ref<GlimmetGeneratorGridItem> UpgradesDialog::FindGridItem(const std::string& generatorName) const {
  for (const auto& [generator, row] : _instantiatedGridItems) {
    if (generator->Name == generatorName) return row;
  }
  return {};
}

engine::Ref<GlimmetGeneratorGridItem> UpgradesDialog::CreateGridItem(
    const std::shared_ptr<GeneratorItemModel>& generator) {
  const auto row = UIPoolInstance::Instance->UIPool->GetObjectForType("GeneratorGridItem", Layout->Object());
  // The new row already counts as a child. With two earlier rows and the closing child there are
  // four, so it moves to index 2 and the closing child stays last.
  row->SetSiblingIndex(Layout->Object().ChildCount() - 2);
  row->SetActive(true);
  _instantiatedGridItems.push_back({generator, row->Get<GlimmetGeneratorGridItem>()});
  return _instantiatedGridItems.back().GridItem;
}

}  // namespace moonmill
