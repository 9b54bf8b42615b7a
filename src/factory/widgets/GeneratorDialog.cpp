/*
 * Fills the layout with one row per listed generator once loading has finished, and broadcasts the
 * chosen buy amount. Rows and labels listen to the static OnPurchaseQuantityChanged, so the dialog
 * keeps no references to them.
 */
#include "factory/widgets/GeneratorDialog.h"

#include "core/startup/DependencyManager.h"
#include "factory/widgets/GeneratorGridItem.h"

namespace moonmill {

void GeneratorDialog::Fields(engine::Archive& archive) {
  archive("GeneratorsTag", GeneratorsTag);
  archive("LayoutGroup", LayoutGroup);
  archive("RowTemplate", RowTemplate);
  archive.Action("ChangePurchaseAmount", &GeneratorDialog::ChangePurchaseAmount);
}

void GeneratorDialog::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &GeneratorDialog::PopulateGenerators);
}

void GeneratorDialog::OnDisable() { DependencyManager::OnEverythingLoaded.RemoveAll(this); }

void GeneratorDialog::PopulateGenerators() {
  if (!LayoutGroup || !RowTemplate) return;
  const GeneratorManager& generators = *GeneratorManager::Instance;
  const GeneratorList listed =
      GeneratorsTag.empty() ? generators.GetGenerators() : generators.GetGeneratorsWithTag(GeneratorsTag);
  for (const auto& generator : listed) {
    const auto row = engine::Instantiate(RowTemplate, LayoutGroup->Object());
    row->Get<GeneratorGridItem>()->PopulateGeneratorGridItem(generator);
  }
  // One rebuild after the loop lays out all the new rows together.
  LayoutGroup->Rebuild();
}

void GeneratorDialog::ChangePurchaseAmount() {
  // The index starts at 0, the amount 1, so the first press raises 10; after the last entry, index
  // 7, (7 + 1) % 8 returns to 0.
  _currentPurchaseAmountIndex = (_currentPurchaseAmountIndex + 1) % _purchaseAmounts.size();
  OnPurchaseQuantityChanged.Raise(_purchaseAmounts[_currentPurchaseAmountIndex]);
}

}  // namespace moonmill
