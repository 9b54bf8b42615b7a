/*
 * Indexes the bottle managers that LevelCreator made, so that callers can set a bottle's capacity
 * or height, or ask for room, by id alone. StartLoading must run after LevelCreator has placed its
 * bottles, because it reads them once and does not follow later changes. Each lookup goes through
 * Find, which does the warning.
 */
#include "factory/level/LevelBottlesManager.h"

#include "core/helpers/LogHelper.h"
#include "engine/text/Strings.h"
#include "factory/bottles/BottleManager.h"
#include "factory/level/LevelCreator.h"

namespace moonmill {

void LevelBottlesManager::StartLoading() {
  // Emptied first, so that a repeated load does not report the bottles of the earlier one as
  // duplicates.
  _cachedBottleManagersById.clear();
  for (const auto& bottle : LevelCreator::Instance->GetBottleManagers()) {
    if (!bottle) {
      LogHelper::LogWarning("Unable to cache bottle manager. Null bottle manager instance");
    } else if (!_cachedBottleManagersById.TryAdd(bottle->Id(), bottle)) {
      LogHelper::LogWarning("Unable to cache '" + bottle->Id() +
                            "' bottle manager. The bottle is already present. This instance will be ignore");
    }
  }
  FinishedLoading(true);
}

void LevelBottlesManager::SetBottleCapacity(const std::string& bottleId, int capacity) {
  const auto bottle = Find(bottleId, "Unable to set bottle capacity. Null or empty bottle id",
                           "Unable to set '{0}' bottle capacity. Bottle manager not found");
  if (bottle) bottle->SetBottleCapacity(capacity);
}

void LevelBottlesManager::SetBottleHeight(const std::string& bottleId, int height, bool animate) {
  const auto bottle = Find(bottleId, "Unable to set bottle height. Null or empty bottle id",
                           "Unable to set '{0}' bottle height. Bottle manager not found");
  if (bottle) bottle->SetBottleHeight(height, animate);
}

// The null test comes first, so an unknown bottle answers false and is never asked.
bool LevelBottlesManager::BottleHasRoom(const std::string& bottleId) const {
  const auto bottle = Find(bottleId, "Unable to check if the bottle has room. Null or empty bottle id",
                           "Unable to check if the '{0}' bottle has room. Bottle not found");
  return bottle && bottle->HasRoomToDrop();
}

// Returns an empty reference when nothing is found, which callers must test. The bottle id fills
// the {0} of the chosen message; the text for an empty id has no such place.
engine::Ref<BottleManager> LevelBottlesManager::Find(const std::string& bottleId, std::string_view whenEmpty,
                                                     std::string_view whenUnknown) const {
  const auto bottle = _cachedBottleManagersById.GetOr(bottleId);
  if (!bottle) LogHelper::LogWarning(engine::Format(bottleId.empty() ? whenEmpty : whenUnknown, bottleId));
  return bottle;
}

}  // namespace moonmill
