/*
 * Builds localization keys from game data and looks up the text for them. The kind of object is
 * found by dynamic_cast, which gives null for a null pointer, so null falls through to the empty
 * result without a check of its own.
 */
#include "shell/format/LocalizationExtension.h"

#include "data/items/DropableModel.h"
#include "data/player/CurrencyKeys.h"
#include "data/transactions/CurrencyTransaction.h"
#include "data/transactions/ITransaction.h"
#include "data/transactions/ItemTransaction.h"
#include "engine/text/Strings.h"
#include "engine/ui/Localization.h"

namespace moonmill {

using engine::Localization;

std::string LocalizationExtension::GetNameForDropable(const DropableModel* dropableModel) {
  if (const auto* item = dynamic_cast<const DropableItemModel*>(dropableModel))
    return Localization::Get("ItemName_" + item->ItemName);
  if (const auto* currency = dynamic_cast<const DropableCurrencyModel*>(dropableModel))
    return Localization::Get("CurrencyName_" + currency->CurrencyKey);
  return {};
}

// The id itself is the key, with no prefix as the other lookups have.
std::string LocalizationExtension::GetLocalizedPockleName(const std::string& pockleId) {
  return Localization::Get(pockleId);
}

std::string LocalizationExtension::GetMilestoneLocalization(const ITransaction* transaction) {
  if (const auto* item = dynamic_cast<const ItemTransaction*>(transaction))
    return Localization::Get("ShopItemTitle_" + item->ItemName);
  const auto* currency = dynamic_cast<const CurrencyTransaction*>(transaction);
  // Only the Hard and Upgrade currencies have a milestone text. An amount of 50 gives "50", a
  // space and the currency's name, while an item above gives its title without an amount.
  if (!currency ||
      (currency->CurrencyKey != CurrencyKeys::Hard && currency->CurrencyKey != CurrencyKeys::Upgrade))
    return {};
  return engine::Format("{0} {1}", currency->Amount,
                        Localization::Get("CurrencyName_" + currency->CurrencyKey));
}

}  // namespace moonmill
