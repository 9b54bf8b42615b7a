/*
 * Connects the balance label to one currency of the player. It draws when the player has loaded
 * and again when that currency changes. Amounts only tell a gain from a loss, as the number itself
 * is read through Balance, which needs PlayerManager::Instance to exist.
 */
#include "shell/hud/GlimmetCurrencyLabel.h"

#include <cmath>

#include "data/player/PlayerEvents.h"
#include "data/player/PlayerManager.h"

namespace moonmill {

void GlimmetCurrencyLabel::Fields(engine::Archive& archive) {
  BalanceLabel::Fields(archive);
  archive("CurrencyKey", CurrencyKey);
}

void GlimmetCurrencyLabel::InitializeLabel() {
  // Zero is no gain, so this draws even before auto update is on.
  UpdateLabel(CurrencyKey, 0);
  EnableAutoUpdate();
}

void GlimmetCurrencyLabel::UpdateLabel(const std::string& currencyKey, int32_t amount) {
  if (currencyKey == CurrencyKey) BalanceChanged(amount);
}

void GlimmetCurrencyLabel::OnEnable() {
  PlayerManager::OnPlayerLoaded.Add(this, &GlimmetCurrencyLabel::InitializeLabel);
  PlayerEvents::OnCurrencyBalanceChanged.Add(this, &GlimmetCurrencyLabel::UpdateLabel);
  // The player may have loaded before this label was enabled, and that event will not reach it.
  if (PlayerManager::Instance && PlayerManager::Instance->IsLoaded()) InitializeLabel();
}

void GlimmetCurrencyLabel::OnDisable() {
  PlayerManager::OnPlayerLoaded.RemoveAll(this);
  PlayerEvents::OnCurrencyBalanceChanged.RemoveAll(this);
}

double GlimmetCurrencyLabel::Balance() const {
  return PlayerManager::Instance->GetCurrencyBalance(CurrencyKey);
}

// A currency counts in whole units.
void GlimmetCurrencyLabel::Show(double value) { BalanceLabel::Show(std::round(value)); }

}  // namespace moonmill
