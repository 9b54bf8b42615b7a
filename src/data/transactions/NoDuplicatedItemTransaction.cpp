/*
 * Removes owned items from a drop table before each draw, and turns the draw into a currency
 * payment when no entry is left.
 */
#include "data/transactions/NoDuplicatedItemTransaction.h"

#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"
#include "engine/serial/NumberText.h"

namespace moonmill {

std::shared_ptr<DropableModel> NoDuplicatedItemTransaction::PullFromDroptable(const DropableList& items) {
  DropableList candidates = items;
  std::erase_if(candidates, [](const auto& entry) {
    const auto* item = dynamic_cast<const DropableItemModel*>(entry.get());
    // Currency entries stay in, so a table that has one never reaches the exchange below.
    return item && !PlayerManager::Instance->GetPlayerItemsByName(item->ItemName).empty();
  });
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the can-drop test plays no part here.
  if (!candidates.empty()) return ItemTransaction::PullFromDroptable(candidates);

  // Returned as an ordinary drawn entry, so the caller grants it like any other currency drop. A
  // missing or unparsable setting makes the amount 0.
  auto exchange = std::make_shared<DropableCurrencyModel>();
  exchange->CurrencyKey = CurrencyKeys::Hard;
  exchange->Amount =
      engine::ParseInt32(TitleManager::Instance->GetFromTitleData("hard_exchange_decoration")).value_or(0);
  return exchange;
}

}  // namespace moonmill
