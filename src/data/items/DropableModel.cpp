/*
 * Maps the entries of bundles and drop tables to their keys, with the shared weight and amount
 * ahead of what each kind adds.
 */
#include "data/items/DropableModel.h"

namespace moonmill {

void DropableModel::Fields(engine::Archive& archive) {
  archive("Weight", Weight);
  archive("Amount", Amount);
}

void DropableItemModel::Fields(engine::Archive& archive) {
  DropableModel::Fields(archive);
  archive("ItemName", ItemName);
}

void DropableCurrencyModel::Fields(engine::Archive& archive) {
  DropableModel::Fields(archive);
  archive("CurrencyKey", CurrencyKey);
}

}  // namespace moonmill
