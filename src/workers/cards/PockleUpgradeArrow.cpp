/*
 * Shows an arrow while at least one Pockle of a generator passes CanUpgradePockle. The list is
 * fetched at initialization, and each later enable or change of the upgrade currency tests that
 * same list again.
 */
#include "workers/cards/PockleUpgradeArrow.h"

#include <algorithm>

#include "data/player/CurrencyKeys.h"
#include "data/player/PlayerEvents.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void PockleUpgradeArrow::InitializePockleUpgradeArrow(const std::string& generatorId) {
  _pockles = PocklesManager::Instance->GetPocklesForGenerator(generatorId).value_or(PockleList());
  Refresh();
}

void PockleUpgradeArrow::OnEnable() {
  PlayerEvents::OnCurrencyBalanceChanged.Add(this, &PockleUpgradeArrow::CurrencyChanged);
  Refresh();
}

void PockleUpgradeArrow::OnDisable() { PlayerEvents::OnCurrencyBalanceChanged.RemoveAll(this); }

void PockleUpgradeArrow::CurrencyChanged(const std::string& key, int32_t /*delta*/) {
  if (key == CurrencyKeys::Upgrade) Refresh();
}

void PockleUpgradeArrow::Refresh() {
  // No list exists until initialization, and enabling may come first; the arrow then stays as it
  // was.
  if (!_pockles) return;
  Arrow->SetActive(std::ranges::any_of(
      *_pockles, [](const PocklePtr& pockle) { return PocklesManager::Instance->CanUpgradePockle(pockle); }));
}

}  // namespace moonmill
