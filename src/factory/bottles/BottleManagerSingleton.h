/*
 * Lets other code reach the main bottle through Instance, as GlimmetDestroyer does to count the
 * pieces waiting in it.
 */
#pragma once

#include "core/startup/Singleton.h"
#include "factory/bottles/BottleManager.h"

namespace moonmill {

// Marks the level's main bottle.
class BottleManagerSingleton : public Singleton<BottleManagerSingleton> {
 public:
  engine::Ref<BottleManager> bottleManager;

  void Fields(engine::Archive& archive) override { archive("bottleManager", bottleManager); }
};

}  // namespace moonmill
