/*
 * Pays the upgrade currency through a currency transaction, and shows the amount as formatted
 * text.
 */
#include "ads/bonuses/UpgradeBonus.h"

#include "core/format/FormatHelper.h"
#include "data/player/CurrencyKeys.h"
#include "data/transactions/CurrencyTransaction.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

std::optional<TransactionResultModel> UpgradeBonus::ApplyBonus(bool showReward) {
  // The transaction's own result is returned and revealed, rather than one built here as the
  // points bonuses do.
  const auto result =
      CurrencyTransaction(CurrencyKeys::Upgrade, _potionsAmount).ApplyTransaction("AdBonus", true);
  if (showReward) GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack);
  return result;
}

std::string UpgradeBonus::GetBonusText() const {
  return FormatHelper::Instance->FormatNumber(_potionsAmount);
}

}  // namespace moonmill
