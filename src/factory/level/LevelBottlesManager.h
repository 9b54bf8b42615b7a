#pragma once

#include "core/startup/LoadableSingleton.h"
#include "engine/Kernel.h"

namespace moonmill {

class BottleManager;

// The level's bottles by id. An unknown id gives a warning, and has no room.
class LevelBottlesManager : public LoadableSingleton<LevelBottlesManager> {
 public:
  void StartLoading() override;

  void SetBottleCapacity(const std::string& bottleId, int capacity);
  void SetBottleHeight(const std::string& bottleId, int height, bool animate);
  bool BottleHasRoom(const std::string& bottleId) const;

 private:
  engine::Ref<BottleManager> Find(const std::string& bottleId, std::string_view whenEmpty,
                                  std::string_view whenUnknown) const;

  engine::OrderedMap<std::string, engine::Ref<BottleManager>> _cachedBottleManagersById;
};

}  // namespace moonmill
