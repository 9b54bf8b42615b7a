/*
 * Loads the floor prefab named after the current level's Background and instantiates it as a
 * sibling of the given component's object, at position zero. Without a current level, or when the
 * load fails, nothing is added.
 */
#include "factory/level/InstantiateMachineFloor.h"

#include "engine/assets/Assets.h"
#include "progression/ProgressionManager.h"

namespace moonmill {

void InstantiateMachineFloor::PlaceBeside(engine::Component& component) {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  if (!level) return;
  engine::LoadAsset<engine::Prefab>("generator_floor_" + level->Background)
      .Then(&component, [&component](const engine::Loaded<engine::Prefab>& loaded) {
        if (loaded) engine::Instantiate(loaded.Asset, component.Object().Parent())->SetPosition({});
      });
}

}  // namespace moonmill
