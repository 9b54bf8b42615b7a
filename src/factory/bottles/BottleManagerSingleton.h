#pragma once

#include "core/startup/Singleton.h"
#include "engine/Kernel.h"

namespace moonmill {

class BottleManager;

// Marks the level's main bottle.
class BottleManagerSingleton : public Singleton<BottleManagerSingleton> {
 public:
  engine::Ref<BottleManager> bottleManager;

  void Fields(engine::Archive& archive) override { archive("bottleManager", bottleManager); }
};

}  // namespace moonmill
