/*
 * Fills a panel with the Pockles of one generator. Show requests the panel and passes a setup
 * callback, which finds the component and hands it the generator id. InitializePocklesDialog then
 * sets every element from that id and keeps it, so that change events can be matched against it
 * while the dialog is enabled.
 */
#include "workers/dialog/PocklesDialog.h"

#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "engine/ui/Localization.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void PocklesDialog::Fields(engine::Archive& archive) {
  archive("AutomatedLabel", AutomatedLabel);
  archive("Check", CheckMark);
  archive("AutomationIcon", AutomationIcon);
  archive("GeneratorNumber", GeneratorNumber);
  archive("PockleGridItems", PockleGridItems);
  archive("SelectedPockleIconGridItem", SelectedPockleIconGridItem);
  archive("SelectedPockleGridItem", SelectedPockleGridItem);
}

void PocklesDialog::OnEnable() { PocklesManager::OnPockleChanged.Add(this, &PocklesDialog::PockleChanged); }

void PocklesDialog::OnDisable() { PocklesManager::OnPockleChanged.RemoveAll(this); }

void PocklesDialog::Show(const std::string& generatorId) {
  PanelsEvents::ShowPanel(PanelName, PanelBehavior::KeepInStack,
                          {PocklesManager::Instance, [generatorId](PanelGameObject* panel) {
                             // The id is captured by value, because the callback may run after
                             // Show has returned.
                             panel->Object().Get<PocklesDialog>()->InitializePocklesDialog(generatorId);
                           }});
}

void PocklesDialog::InitializePocklesDialog(const std::string& generatorId) {
  _generatorId = generatorId;
  const PockleList pockles =
      PocklesManager::Instance->GetPocklesForGenerator(generatorId).value_or(PockleList());
  // Slots past the end of the list are hidden: with 5 slots and 3 Pockles, slots 0 to 2 are filled
  // and 3 and 4 are switched off. Pockles beyond the last slot get no icon.
  for (size_t slot = 0; slot < PockleGridItems.size(); ++slot) {
    PockleGridItems[slot]->Object().SetActive(slot < pockles.size());
    if (slot < pockles.size()) PockleGridItems[slot]->InitializePockleIcon(pockles[slot], generatorId);
  }

  const PocklePtr worker = PocklesManager::Instance->GetPockleModelInGenerator(generatorId);
  CheckMark->SetActive(worker != nullptr);
  AutomatedLabel->SetText(
      engine::Localization::Get(worker ? "PocklesDialog_Automated" : "PocklesDialog_NotAutomated"));
  // Both cases are set, so filling the panel again for a generator with a worker takes the grey
  // away.
  AutomationIcon->Material = worker ? engine::Material() : engine::Material("UI-Grayscale");
  // A machine that its level gives no Pockles (a configuration the content tests refuse) shows none.
  const PocklePtr shown = worker ? worker : pockles.empty() ? nullptr : pockles.front();
  SelectedPockleIconGridItem->Object().SetActive(shown != nullptr);
  SelectedPockleGridItem->Object().SetActive(shown != nullptr);
  // Without a worker this is the first Pockle of the list, shown under the "not automated" text.
  if (shown) {
    SelectedPockleIconGridItem->InitializePockleIcon(shown, generatorId);
    SelectedPockleGridItem->SelectManager(shown, generatorId);
  }

  int index = 0;
  GlimmetGeneratorManager::Current()->GetGeneratorCurrentIndex(generatorId, index);
  // The index counts from zero and the label from one, so index 0 reads "1".
  GeneratorNumber->SetText(std::to_string(index + 1));
}

void PocklesDialog::PockleChanged(const std::string& generatorId, const std::string& pockleId) {
  if (generatorId != _generatorId) return;
  if (const PocklePtr pockle = PocklesManager::Instance->GetPockleModel(pockleId))
    SelectedPockleIconGridItem->InitializePockleIcon(pockle, generatorId);
}

}  // namespace moonmill
