/*
 * Fills the row's Pockle icons and keeps the dot for new Pockles up to date. ShowPockles sets up
 * the icons, and the level-up and closing handlers then work on those same icons. Closing the
 * selection marks Pockles as seen before the dot is worked out again.
 */
#include "data/player/GlimmetPlayerManager.h"
#include "factory/upgrades/GlimmetGeneratorGridItem.h"
#include "workers/PocklesManager.h"
#include "workers/cards/ManagerGridItem.h"
#include "workers/cards/PockleIconGridItem.h"

namespace moonmill {

void GlimmetGeneratorGridItem::ShowPockles() {
  PocklesManager& roster = *PocklesManager::Instance;
  const auto pockles = roster.GetPocklesForGenerator(GeneratorName()).value_or(PockleList());
  // With three icons and two Pockles the third icon is hidden; Pockles beyond the last icon are
  // not shown.
  for (size_t index = 0; index < PockleIcons.size(); ++index) {
    PockleIcons[index]->Object().SetActive(index < pockles.size());
    if (index < pockles.size()) PockleIcons[index]->InitializePockleIcon(pockles[index], GeneratorName());
  }

  auto selected = roster.GetPockleModel(roster.GetPockleInGenerator(GeneratorName()));
  // With none assigned, the first in the list stands in for display only; nothing is assigned
  // here.
  if (!selected && !pockles.empty()) selected = pockles.front();
  if (!selected) return;
  if (ManagerGridItem) ManagerGridItem->SelectManager(selected, GeneratorName());
  if (MainPockleIcon) MainPockleIcon->InitializePockleIcon(selected, GeneratorName());
}

void GlimmetGeneratorGridItem::RefreshNewPockleDotNotification() {
  const auto obtained = PocklesManager::Instance->GetPocklesObtainedForGenerator(GeneratorName());
  NewPockleDot->SetActive(std::ranges::any_of(obtained, [](const PocklePtr& pockle) {
    return GlimmetPlayerManager::Instance->ItemHasNeverBeenSeen(pockle->Id);
  }));
}

void GlimmetGeneratorGridItem::PockleChanged(const std::string& generator, const std::string& pockle) {
  if (!Shows(generator) || !MainPockleIcon) return;
  MainPockleIcon->InitializePockleIcon(PocklesManager::Instance->GetPockleModel(pockle), generator);
}

void GlimmetGeneratorGridItem::PockleLevelUp() {
  if (!_generatorItemModel) return;
  for (const auto& icon : PockleIcons) {
    icon->SetPockleLevel();
    icon->SetCardsAmount();
    icon->SetPockleRank();
  }
  SetGenerationLabel(true);
}

void GlimmetGeneratorGridItem::OnManagerSelectionCloseBehaviour() {
  if (!_generatorItemModel) return;
  GlimmetPlayerManager& player = *GlimmetPlayerManager::Instance;
  for (const auto& icon : PockleIcons) {
    const std::string pockle = icon->GetPockleId();
    // Only Pockles the player holds are marked, so one obtained later still counts as new.
    if (!pockle.empty() && player.GetItemBalance(pockle) > 0) player.SetItemAsSeen(pockle);
  }
  OnManagerSelectionClosed.Raise();
  RefreshNewPockleDotNotification();
}

}  // namespace moonmill
