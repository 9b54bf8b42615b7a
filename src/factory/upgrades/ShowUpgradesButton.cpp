/*
 * Opens the upgrades panel and decides when its arrow shows. Balance changes, the end of loading
 * and enabling the button all lead to RefreshUpgradeArrow, which works the answer out anew from
 * the generator manager.
 */
#include "factory/upgrades/ShowUpgradesButton.h"

#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerEvents.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/ResourceManager.h"
#include "factory/upgrades/UpgradesDialog.h"
#include "progression/TutorialGate.h"

namespace moonmill {

void ShowUpgradesButton::Fields(engine::Archive& archive) {
  archive("UpgradeArrow", UpgradeArrow);
  archive.Action("ShowUpgrades", &ShowUpgradesButton::ShowUpgrades);
}

void ShowUpgradesButton::OnEnable() {
  ResourceManager::OnResourceBalanceChanged.Add(this, &ShowUpgradesButton::RefreshUpgradeArrow);
  PlayerEvents::OnCurrencyBalanceChanged.Add(this, [this](const std::string& currency, int) {
    if (currency == "upgrade") RefreshUpgradeArrow();
  });
  DependencyManager::OnEverythingLoaded.Add(this, &ShowUpgradesButton::RefreshUpgradeArrow);
  // Covers changes that happened while the button was disabled and not listening.
  RefreshUpgradeArrow();
}

void ShowUpgradesButton::OnDisable() {
  ResourceManager::OnResourceBalanceChanged.RemoveAll(this);
  PlayerEvents::OnCurrencyBalanceChanged.RemoveAll(this);
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
}

void ShowUpgradesButton::ShowUpgrades() {
  // The callback initialises the dialog once the panel object exists.
  PanelsEvents::ShowPanel("UpgradesDialog", PanelBehavior::KeepInStack, [](PanelGameObject* panel) {
    if (const auto dialog = panel->Object().Get<UpgradesDialog>()) dialog->Initialize();
  });
}

void ShowUpgradesButton::RefreshUpgradeArrow() {
  const auto manager = GeneratorManager::Instance;
  // Until loading and this tutorial step are complete, the arrow keeps the state it already has.
  if (!manager || !manager->IsLoaded || !TutorialGate::IsCompleted("01_FTUE_2")) return;
  if (_generators.empty()) _generators = manager->GetGenerators();
  // One owned generator below its maximum with an affordable single upgrade is enough. The
  // ownership test comes first, so locked generators never light the arrow.
  UpgradeArrow->SetActive(std::ranges::any_of(_generators, [&](const auto& generator) {
    const std::string& name = generator->Name;
    return manager->GetGeneratorAmount(name) > 0 && !manager->IsGeneratorAtMax(name) &&
           manager->GetGeneratorUpgradeCost(name, 1)->HasEnough();
  }));
}

}  // namespace moonmill
