/*
 * Maps the item kinds that carry a list of their own, handling the base fields first and then the
 * entries or modifiers.
 */
#include "data/items/ItemModels.h"

namespace moonmill {

void BundleItemModel::Fields(engine::Archive& archive) {
  BaseItemModel::Fields(archive);
  archive("Items", Items);
}

void DroptableItemModel::Fields(engine::Archive& archive) {
  BaseItemModel::Fields(archive);
  archive("Items", Items);
}

void GameplayModifierItemModel::Fields(engine::Archive& archive) {
  BaseItemModel::Fields(archive);
  archive("Modifiers", Modifiers);
}

}  // namespace moonmill
