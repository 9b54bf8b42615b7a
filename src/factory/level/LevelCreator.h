#pragma once

#include "core/startup/LoadableSingleton.h"
#include "engine/Kernel.h"
#include "factory/level/LevelLayout.h"

namespace moonmill {

class BottleManager;

// Loads the current level's layout and stands its bottles on the floor.
class LevelCreator : public LoadableSingleton<LevelCreator> {
 public:
  static inline engine::Event<> OnLevelCreated;

  // The bottles' parent.
  engine::Ref<engine::SceneObject> Bottles;
  std::shared_ptr<LevelLayout> Layout;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

  engine::Ref<BottleManager> GetBottleManagerForIndex(int index) const { return _bottleManagers.at(index); }
  std::vector<engine::Ref<BottleManager>> GetBottleManagers() const { return _bottleManagers; }
  // Shows the bottle that the machine at that place pours into.
  void GeneratorUnlocked(int index);

 private:
  engine::Routine CreateBottles();
  void PlaceBottle(const LayoutBottle& place, const engine::Prefab& prefab);
  void Fail(const std::string& problem);

  std::vector<engine::Ref<engine::SceneObject>> _bottles;
  std::vector<engine::Ref<BottleManager>> _bottleManagers;
};

}  // namespace moonmill
