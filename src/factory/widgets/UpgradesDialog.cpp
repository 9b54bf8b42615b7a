/*
 * Builds the list of upgrades when the dependency manager reports that everything has loaded, one
 * row to an upgrade. The dialog listens only while it is enabled.
 */
#include "factory/widgets/UpgradesDialog.h"

#include "core/startup/DependencyManager.h"
#include "factory/widgets/UpgradeGridItem.h"

namespace moonmill::sdk {

void UpgradesDialog::Fields(engine::Archive& archive) {
  archive("LayoutGroup", LayoutGroup);
  archive("RowTemplate", RowTemplate);
}

void UpgradesDialog::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &UpgradesDialog::PopulateUpgardes);
}

void UpgradesDialog::OnDisable() { DependencyManager::OnEverythingLoaded.RemoveAll(this); }

void UpgradesDialog::PopulateUpgardes() {
  if (!LayoutGroup || !RowTemplate) return;
  for (const auto& upgrade : UpgradesManager::Instance->GetAllUpgrades().value_or(UpgradeList())) {
    // A null entry gets no row, and the rest still appear.
    if (!upgrade) continue;
    const auto row = engine::Instantiate(RowTemplate, LayoutGroup->Object());
    row->Get<UpgradeGridItem>()->PopulateUpgradeGridItem(upgrade);
  }
  // The layout is rebuilt once, after the last row is in.
  LayoutGroup->Rebuild();
}

}  // namespace moonmill::sdk
