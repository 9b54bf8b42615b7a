/*
 * Gives three components an action that builds a transaction from the component's key and amount
 * and applies it at once. Each run makes a fresh transaction, so nothing carries over from one
 * press to the next.
 */
#include "data/developer/DeveloperGrants.h"

#include "data/transactions/CurrencyTransaction.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "factory/idle/ResourceTransaction.h"

namespace moonmill {

void GetCurrency::Fields(engine::Archive& archive) {
  // The quoted name is the key the field is stored under, so renaming it loses touch with values
  // already saved.
  archive("CurrencyKey", CurrencyKey);
  archive("Amount", Amount);
  archive.Action("Get", &GetCurrency::Get);
}

void GetCurrency::Get() { CurrencyTransaction(CurrencyKey, Amount).ApplyTransaction("", true); }

void GetItem::Fields(engine::Archive& archive) {
  archive("ItemName", ItemName);
  archive("Amount", Amount);
  archive.Action("Get", &GetItem::Get);
}

void GetItem::Get() { GlimmetItemTransaction(ItemName, Amount, true).ApplyTransaction("", true); }

void GetResources::Fields(engine::Archive& archive) {
  archive("ResourceKey", ResourceKey);
  archive("Amount", Amount);
  archive.Action("Get", &GetResources::Get);
}

void GetResources::Get() {
  // Filled field by field before it is applied; `Amount` is a double here, where the other two
  // grants use whole numbers.
  ResourceTransaction transaction;
  transaction.ResourceKey = ResourceKey;
  transaction.Amount = Amount;
  transaction.ApplyTransaction("", true);
}

}  // namespace moonmill
