/*
 * Writes the player's balance of one currency to a label, first when the player is loaded and then
 * at each change of that currency. Enabling covers both orders: it subscribes to the load and also
 * starts at once if the load is already over. Until then the balance is not read.
 */
#include "core/widgets/CurrencyLabel.h"

#include "core/widgets/ShownAmount.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerManager.h"
#include "engine/ui/Label.h"

namespace moonmill {

void CurrencyLabel::Fields(engine::Archive& archive) {
  archive("CurrencyKey", CurrencyKey);
  archive("NumberFormatterName", NumberFormatterName);
}

void CurrencyLabel::OnEnable() {
  PlayerManager::OnPlayerLoaded.Add(this, &CurrencyLabel::Initialize);
  if (PlayerManager::Instance && PlayerManager::Instance->IsLoaded()) Initialize();
}

// Ends only the wait for the player; the balance subscription stays.
void CurrencyLabel::OnDisable() { PlayerManager::OnPlayerLoaded.Remove(this, &CurrencyLabel::Initialize); }

void CurrencyLabel::Initialize() {
  ShowBalance();
  // Runs again at each enabling and each player load, so the old subscription goes first.
  // Otherwise one change would redraw the label several times.
  PlayerEvents::OnCurrencyBalanceChanged.Remove(this, &CurrencyLabel::BalanceChanged);
  PlayerEvents::OnCurrencyBalanceChanged.Add(this, &CurrencyLabel::BalanceChanged);
}

// The change itself is ignored, since the full balance is read afresh.
void CurrencyLabel::BalanceChanged(const std::string& key, int /*change*/) {
  if (key == CurrencyKey) ShowBalance();
}

void CurrencyLabel::ShowBalance() {
  const auto label = Object().Get<engine::Label>();
  if (!label) return;
  const int32_t balance = PlayerManager::Instance->GetCurrencyBalance(CurrencyKey);
  label->SetText(ShownNumber(balance, NumberFormatterName));
}

}  // namespace moonmill
