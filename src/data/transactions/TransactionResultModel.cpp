/*
 * Merges the results of partial grants into one and reads single currency amounts back out. The
 * two readers share one lookup, which logs a null result or a missing currency and returns
 * nothing, so callers can tell that from an amount of 0.
 */
#include "data/transactions/TransactionResultModel.h"

#include "core/format/FormatHelper.h"
#include "core/helpers/LogHelper.h"
#include "data/items/ItemsManager.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

std::optional<int32_t> CurrencyOf(const TransactionResultModel* result, const std::string& currencyKey,
                                  const std::string& failure) {
  if (!result) {
    LogHelper::LogError(failure + " Null transaction result model instance.");
  } else if (const int32_t* amount = result->Currencies.Find(currencyKey)) {
    return *amount;
  } else {
    LogHelper::LogError(failure + " Currency '" + currencyKey + "' key not found.");
  }
  return std::nullopt;
}

}  // namespace

// Adds everything from the other result except its `Error`. Currency sums and stack amounts are
// clamped rather than left to overflow.
void TransactionResultModel::Union(const TransactionResultModel& other) {
  for (const auto& [key, amount] : other.Currencies)
    Currencies[key] = engine::AddClamped(Currencies.GetOr(key), amount);
  for (const auto& [key, amount] : other.Resources) Resources[key] += amount;
  for (const PlayerItemModel& item : other.Items) {
    const auto definition = ItemsManager::Instance->GetItem(item.Name);
    const auto stack = std::ranges::find(Items, item.Name, &PlayerItemModel::Name);
    // Stackable items of one name share a record: 2 and 3 become one record of 5, under the first
    // one's id. Others, and items missing from the catalogue, keep separate records.
    if (definition && definition->IsStackable && stack != Items.end()) {
      stack->AmountRemaining = engine::AddClamped(stack->AmountRemaining, item.AmountRemaining);
    } else {
      Items.push_back(item);
    }
  }
  for (const auto& [key, value] : other.CustomResult) {
    // Keys can clash, for instance when two composite results both hold "0"; that is logged and
    // the merge goes on.
    if (!CustomResult.TryAdd(key, value))
      LogHelper::LogWarning("Transactions results have the same key in CustomResult");
  }
}

// Each entry ends with its separator, the last one too.
std::string TransactionResultModel::ToString() const {
  std::string items;
  for (const PlayerItemModel& item : Items)
    items += engine::Format("{0} ({1})/ ", item.Name, item.AmountRemaining);
  std::string currencies;
  for (const auto& [key, amount] : Currencies) currencies += engine::Format("{0}:{1} / ", key, amount);
  return engine::Format("Items: {0} \n Currencies: {1}", items, currencies);
}

std::optional<int32_t> TransactionResultModelExtension::GetCurrencyAmount(
    const TransactionResultModel* result, const std::string& currencyKey) {
  return CurrencyOf(result, currencyKey, "Unable to get currency amount from the transaction result model.");
}

std::optional<std::string> TransactionResultModelExtension::GetCurrencyLocalizationForLootbox(
    const TransactionResultModel* result, const std::string& currencyKey) {
  const auto amount = CurrencyOf(result, currencyKey,
                                 "Unable to get currency localization from the transaction result model.");
  if (!amount) return std::nullopt;
  // Amounts below 2 give an empty text, so a single unit shows no multiplier, while 5 gives an "x"
  // and the formatted number.
  return *amount < 2 ? "" : "x" + FormatHelper::Instance->FormatNumber(*amount);
}

}  // namespace moonmill
