/*
 * Reads a condition on an item's lifetime count from an archive and checks it through the shared
 * comparison helper.
 */
#include "data/player/ItemLifetimeAmount.h"

#include "data/player/GlimmetPlayerManager.h"

namespace moonmill {

void ItemLifetimeAmount::Fields(engine::Archive& archive) {
  archive("ItemName", ItemName);
  archive("Amount", Amount);
  archive("Comparison", Comparison);
  archive("GameMode", GameMode);
}

// Although const, this can write to the player store, because the count's getter stores a missing
// table.
bool ItemLifetimeAmount::Check() const {
  return ComparisonHelper::Compare(GlimmetPlayerManager::Instance->GetItemLifetimeAmount(ItemName), Amount,
                                   Comparison);
}

}  // namespace moonmill
